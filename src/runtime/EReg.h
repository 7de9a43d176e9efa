#pragma once
// Regular expressions for scripts, on PCRE2 (8-bit code units, UTF-8 mode).
//
// Options: "i" ignore case, "g" global (replace, split and map act on every match, not only
// the first), "m" multi-line anchors, "s" dot matches line breaks, "u" accepted (UTF-8 is
// always on; invalid UTF-8 in a subject never matches a character but is not an error).
// Positions are byte offsets, as String's methods count them.
//
// Matching is bounded by PCRE2's match, depth and heap limits (and, in machine code, by a
// stack as large as that heap), so a pattern that would backtrack for ever fails with an
// error instead of hanging the game; a callout before each item of the pattern stops one
// search at the script's time limit, however many start positions it tries.
//
// PCRE2 looks over the UTF-8 of the text from where each search starts to its end, so the
// searches of one walk over many matches would look over the text again at each. Once they
// have looked over a text a few times, the pattern is compiled to machine code, whose
// searches skip that look: a walk costs time in proportion to its text. Short walks never pay
// for the compiling.
#include <functional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;
struct pcre2_real_match_context_8;

namespace runtime {

class EReg : public Object {
    LUMEN_OBJECT(EReg)
    // Throws on an invalid pattern or an unknown option.
    EReg(const std::string& pattern, const std::string& options);
    EReg(const EReg&) = delete;
    EReg& operator=(const EReg&) = delete;
    ~EReg() override;

    // Searches s; the match (or its absence) is what matched() and the rest report.
    bool match(const std::string& s);
    // Group n of the last match (0: the whole match); null when the group took no part.
    Dynamic matched(int32_t n) const;
    std::string matchedLeft() const;
    std::string matchedRight() const;
    // {pos, len} of the last match.
    Dynamic matchedPos() const;
    // Searches only s's bytes [pos, pos + len) (len < 0: to the end); positions stay s's.
    bool matchSub(const std::string& s, int32_t pos, int32_t len);
    Ref<ArrayObj> split(const std::string& s);
    // "$0".."$9" in by stand for the groups, "$$" for "$".
    std::string replace(const std::string& s, const std::string& by);
    // Each match is replaced by f(this) (the match is current inside f); the EReg must be
    // held by a Ref, as scripts hold it.
    std::string map(const std::string& s, const Dynamic& f);
    // Puts a backslash before every character that patterns treat specially.
    static std::string escape(const std::string& s);

    static constexpr uint32_t kMatchLimit = 1000000;
    static constexpr uint32_t kDepthLimit = 10000;
    static constexpr uint32_t kHeapLimitKiB = 16384;

private:
    // Searches subject_ from `start`, looking at its first `end` bytes; records the match.
    bool search(size_t start, size_t end);
    size_t groupStart(int n) const;
    size_t groupEnd(int n) const;
    [[noreturn]] void fail(int code) const;
    // Compiles to machine code once the searches of subject_ have looked over it a few times.
    void compileWhenSearchedOften(size_t looked);
    void requireMatch() const;
    // Walks the matches of replace and map (all of them when global), putting each() in
    // place of each match.
    std::string substitute(const std::string& s, const std::function<std::string()>& each);

    pcre2_real_code_8* code_ = nullptr;
    pcre2_real_match_data_8* data_ = nullptr;
    pcre2_real_match_context_8* context_ = nullptr;
    bool global_ = false;
    std::string subject_;
    // Counts the texts given to subject_, so a replacement that runs script code between its
    // matches copies its text back only when that code matched other text.
    uint64_t subjectsSet_ = 0;
    void setSubject(const std::string& s) {
        subject_ = s;
        ++subjectsSet_;
        lookedOver_ = 0;
    }
    size_t lookedOver_ = 0;  // bytes of subject_ its searches have looked over
    bool compiled_ = false;  // to machine code (tried once)
    bool matched_ = false;
};

}  // namespace runtime
