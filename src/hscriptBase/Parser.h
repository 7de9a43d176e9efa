#pragma once
// The HScript parser: lexer, preprocessor and grammar in one object, serving one script.
// Its steps are spread over files by concern: Parser.cpp (the object, entry, errors, nodes),
// ParserLexer, ParserPreprocessor, ParserExpressions, ParserStatements and ParserTypes.
//
// parseString turns a text into one tree (see Expr.h), resolving `import` and `using` through
// the runtime's registry while it parses. Every failure is an hscriptBase::Error thrown as a
// runtime::ScriptException, unless resumeErrors is set.
//
// Positions are UTF-16 code unit indexes into the text; `line` counts line feeds and runs on
// from one parse to the next (the host sets it when it wants to start again).
//
// Stack use is bounded: nesting (brackets, blocks, bodies, conditions) deeper than
// kMaxNesting and trees deeper than kMaxTreeDepth are refused with an ECustom error; operator
// chains are read in a loop and regrouped in linear time, however long they are.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hscriptBase/Expr.h"
#include "hscriptBase/Error.h"
#include "hscriptBase/Token.h"
#include "runtime/ClassBuilder.h"

namespace hscriptBase {

// How deep brackets, blocks, bodies and types may nest in one text.
constexpr int kMaxNesting = 500;
// The longest script text read, in bytes (the largest scripts mods ship are a few hundred KB).
constexpr size_t kMaxScriptBytes = 2u << 20;

class Parser : public runtime::Object {
    LUMEN_OBJECT(Parser)
    friend struct ParserSteps;  // the steps scripts reach by name (ParserSteps.h)
    Parser();

    // The defines that conditional compilation tests ("#if name"): names to value texts.
    // Owned by the script host; the parser only reads it. Null means no defines.
    static const std::unordered_map<std::string, std::string>* defines;

    // Options.
    bool allowJSON = false;    // string keys in object literals, "\/" and "\uXXXX" escapes
    bool allowTypes = true;    // read type annotations of variables and functions
    bool resumeErrors = false;  // report nothing and go on after an error
    bool packaged = false;     // read by nothing; kept for scripts

    int32_t line = 1;
    std::string opChars = "+*/-=!><&|^%~";
    std::string identChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    int32_t uid = 0;
    std::string origin;

    // Parses a whole text. A text of one statement gives that statement's node; otherwise an
    // EBlock of the statements (empty for an empty text).
    Tree parseString(std::string_view text, std::string_view origin = "ScriptHost");
    // The same, as the reflective tree value scripts see.
    runtime::Dynamic parseStringValue(const std::string& text, const std::string& origin);

    // Lexer state, exposed for tests and reflection.
    int32_t readPos = 0;
    int32_t tokenMin = 0;
    int32_t tokenMax = 0;
    int32_t oldTokenMin = 0;
    int32_t oldTokenMax = 0;

    // The next token and giving one back; everything in the parser reads through these.
    Token token();
    void push(const Token& t);

    // Binary priority of an operator (0 binds tightest), -1 for "++"/"--", -2 for "!"/"~",
    // and kNoPriority for an operator that is neither.
    static int priority(Op op);
    static bool rightAssociative(Op op);
    static constexpr int kNoPriority = 100;

    // Names that a var or final declaration may not take.
    static const std::vector<std::string>& notAllowedFieldNames();

    // Starts a text without parsing it (for tests of the lexer, and scripts' `input`).
    void beginText(std::string_view text, std::string_view origin = "ScriptHost");
    Tree parseText(std::string_view text, std::string_view origin);
    // The text being read (or last read), as UTF-8.
    std::string inputText() const;

private:
    struct Pushed {
        Token t;
        int32_t min;
        int32_t max;
    };
    struct Chain {
        bool r;        // the current branch is active
        bool taken;    // a branch of the chain has been taken
        int32_t skipFrom;  // readPos when the current skip began
    };
    // A pending step of an expression whose right side is still being read.
    struct Frame {
        enum class Kind : uint8_t { Binop, Unop, Neg, Ternary, Coalesce, Arrow };
        Kind kind = Kind::Binop;
        Op op = Op::None;
        bool flag = false;
        int32_t start = 0;
        Expr* a = nullptr;
        Expr* b = nullptr;
        List<FunctionArg> args;  // Arrow: its one parameter
    };
    struct FunctionDecl {
        List<FunctionArg> args;
        Expr* body = nullptr;
        const CType* ret = nullptr;
    };

    // lexer
    void initParser(std::string_view origin);
    int readChar() { return readPos < inputSize_ ? input_[readPos++] : (++readPos, 0); }
    Token lexToken();
    Token rawToken();
    Token readNumber(int c);
    Token readString(int until);
    // Skips a comment whose opening ("//", or "/*" when block) was read; c becomes the
    // character after it. False when a block comment runs to the end (the error is raised).
    bool skipComment(bool block, int& c);
    void invalidChar(int c);
    void setTokenStart();
    runtime::Symbol internRange(int32_t from, int32_t to);
    // A token of `kind` naming the identifier that starts at `from`, read to its end.
    Token nameFrom(TokenKind kind, int32_t from);

    // preprocessor
    void preprocess(runtime::Symbol name);
    void openChain();
    Expr* parsePreproCond();
    bool evalPreproCond(const Expr* e);
    bool compareCond(const Expr* e);
    bool skipping() const { return falseChains_ > 0 && conditionReads_ == 0; }

    // One more level of nesting while it lives; empty (false), with the error raised, when
    // kMaxNesting levels are open already or the native stack is nearly spent.
    struct Level {
        explicit Level(int* n = nullptr) : nesting(n) {}
        Level(const Level&) = delete;
        int* nesting;
        ~Level() {
            if (nesting) --*nesting;
        }
        explicit operator bool() const { return nesting != nullptr; }
    };
    Level deeper() {
        if (nesting_ >= kMaxNesting || runtime::StackRoom::low()) {
            tooDeep(tokenMin, tokenMax);
            // Resuming must still move on: a list of items would read the same token for ever.
            if (resumeErrors) token();
            return Level();
        }
        ++nesting_;
        return Level(&nesting_);
    }
    void tooDeep(int32_t pmin, int32_t pmax);

    // parser
    void error(ErrorKind k, std::vector<runtime::Dynamic> args, int32_t pmin, int32_t pmax);
    Expr* unexpected(const Token& t);
    void ensure(TokenKind k);
    void ensureToken(const Token& t);
    bool maybe(const Token& t);
    runtime::Symbol getIdent(bool required = true);
    Expr* node(ExprKind k);
    Expr* finish(Expr* e, int32_t pmin, int32_t pmax);
    Expr* finish(Expr* e) { return finish(e, tokenMin, tokenMax); }
    static bool isBlock(const Expr* e);

    void parseFullExpr(std::vector<Expr*>& exprs);
    Expr* parseExpr();
    // The same with its first operand read already (null: none), continued by what follows.
    Expr* parseExprNext(Expr* first);
    Expr* parsePrimary(const Token& tk, int32_t p1, bool& continues);
    Expr* fold(size_t base, Expr* tail);
    Expr* parseObject(int32_t p1);
    Expr* parseLambda(std::vector<FunctionArg>& args, int32_t pmin);
    std::vector<FunctionArg> parseFunctionArgs();
    FunctionDecl parseFunctionDecl();
    Expr* mapCompr(runtime::Symbol tmp, Expr* e);
    bool parseMetaArgs(List<Expr*>& out);
    std::vector<runtime::Symbol> parsePath();
    std::vector<Expr*> parseExprList(TokenKind etk);
    Expr* parseStructure(runtime::Symbol id, bool isDynamic);
    Expr* parseSwitch(int32_t start);
    Expr* parseCaseBody();
    Expr* parseImport();
    const CType* parseType();
    const CType* parseTypeNext(const CType* t);
    void fixDepths(Expr* root);
    void checkDepth(const Expr* e);

    std::u16string input_;
    int32_t inputSize_ = 0;
    int pending_ = -1;  // the character read ahead, -1 for none
    std::vector<Pushed> tokens_;  // given back; the last is read first
    std::vector<Chain> chains_;
    int falseChains_ = 0;
    int conditionReads_ = 0;
    int nesting_ = 0;
    bool tooDeep_ = false;
    runtime::Symbol originSym_;
    runtime::Ref<ExprArena> arena_;
    std::vector<Frame> frames_;
    std::vector<Expr*> spine_;
    std::vector<Expr*> depthStack_;
    int32_t overrideMax_ = -1;
    std::string scratch_;
    struct NameSlot {
        uint32_t hash = 0;
        runtime::Symbol sym;
    };
    static constexpr size_t kNameSlots = 1024;
    std::vector<NameSlot> names_ = std::vector<NameSlot>(kNameSlots);
};

}  // namespace hscriptBase
