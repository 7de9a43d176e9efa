#include "runtime/EReg.h"

#include <pcre2.h>

#include <algorithm>

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/CountedAllocator.h"
#include "runtime/ScriptWatch.h"
#include "runtime/StringObj.h"
#include "runtime/Values.h"

namespace runtime {
namespace {

std::string errorText(int code) {
    PCRE2_UCHAR buf[256];
    if (pcre2_get_error_message(code, buf, sizeof buf) < 0) return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buf);
}

// The position after the character at i (a whole UTF-8 sequence when there is one).
size_t nextChar(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// The stack that machine-code searches of this thread use, grown on demand up to the
// interpreter's heap limit.
pcre2_jit_stack* searchStack(void*) {
    thread_local struct Stack {
        pcre2_jit_stack* stack = pcre2_jit_stack_create(32 * 1024, EReg::kHeapLimitKiB * 1024, nullptr);
        ~Stack() { pcre2_jit_stack_free(stack); }
    } stack;
    return stack.stack;
}

// Called by PCRE2 before each item of the pattern (PCRE2_AUTO_CALLOUT), so at every start
// position too: one search that tries every start of a long text stops at the time limit.
int stopWhenTimeIsUp(pcre2_callout_block*, void*) { return ScriptWatch::timeIsUp() && !ScriptWatch::idle() ? PCRE2_ERROR_CALLOUT : 0; }

}  // namespace

EReg::EReg(const std::string& pattern, const std::string& options) {
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_AUTO_CALLOUT;
    for (char c : options) {
        switch (c) {
            case 'i': flags |= PCRE2_CASELESS; break;
            case 'm': flags |= PCRE2_MULTILINE; break;
            case 's': flags |= PCRE2_DOTALL; break;
            case 'g': global_ = true; break;
            case 'u': break;
            default: throwError(std::string("EReg: unknown option '") + c + "'");
        }
    }
    int code = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &code, &offset, nullptr);
    if (!code_) throwError("EReg: invalid pattern /" + pattern + "/: " + errorText(code) + " at position " + std::to_string(offset));
    data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    context_ = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(context_, kMatchLimit);
    pcre2_set_depth_limit(context_, kDepthLimit);
    pcre2_set_heap_limit(context_, kHeapLimitKiB);
    pcre2_set_callout(context_, stopWhenTimeIsUp, nullptr);
    pcre2_jit_stack_assign(context_, searchStack, nullptr);
}

EReg::~EReg() {
    pcre2_match_context_free(context_);
    pcre2_match_data_free(data_);
    pcre2_code_free(code_);
}

void EReg::fail(int code) const {
    if (code == PCRE2_ERROR_MATCHLIMIT || code == PCRE2_ERROR_DEPTHLIMIT || code == PCRE2_ERROR_HEAPLIMIT || code == PCRE2_ERROR_JIT_STACKLIMIT)
        throwError("EReg: the pattern needs too many steps on this text (" + errorText(code) + ")");
    throwError("EReg: " + errorText(code));
}

// One search is bounded by the match limits and by the script's time, which the callout looks
// at as it goes; a text with many matches by the time too, looked at before each search.
bool EReg::search(size_t start, size_t end) {
    ScriptWatch::checkTime();
    compileWhenSearchedOften(end - start);
    int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(subject_.data()), end, start, 0, data_, context_);
    if (rc == PCRE2_ERROR_CALLOUT) ScriptWatch::checkTime();
    if (rc == PCRE2_ERROR_NOMATCH) {
        matched_ = false;
        return false;
    }
    if (rc < 0) {
        matched_ = false;
        fail(rc);
    }
    matched_ = true;
    return true;
}

void EReg::compileWhenSearchedOften(size_t looked) {
    if (compiled_) return;
    lookedOver_ += looked;
    // Up to here the looks have cost a few times the text, less than compiling a short one.
    if (lookedOver_ <= 4 * subject_.size() + 65536) return;
    compiled_ = true;
    pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE);  // where it cannot, searches go on as they were
}

size_t EReg::groupStart(int n) const { return pcre2_get_ovector_pointer(data_)[2 * n]; }
size_t EReg::groupEnd(int n) const { return pcre2_get_ovector_pointer(data_)[2 * n + 1]; }

void EReg::requireMatch() const {
    if (!matched_) throwError("EReg: no string matched");
}

bool EReg::match(const std::string& s) {
    setSubject(s);
    return search(0, subject_.size());
}

bool EReg::matchSub(const std::string& s, int32_t pos, int32_t len) {
    setSubject(s);
    if (pos < 0 || static_cast<size_t>(pos) > s.size()) {
        matched_ = false;
        return false;
    }
    size_t end = len < 0 ? s.size() : std::min(s.size(), static_cast<size_t>(pos) + static_cast<size_t>(len));
    return search(static_cast<size_t>(pos), end);
}

Dynamic EReg::matched(int32_t n) const {
    requireMatch();
    if (n < 0 || static_cast<uint32_t>(n) >= pcre2_get_ovector_count(data_)) throwError("EReg: no group " + std::to_string(n));
    if (groupStart(n) == PCRE2_UNSET) return Dynamic();
    return Dynamic(subject_.substr(groupStart(n), groupEnd(n) - groupStart(n)));
}

std::string EReg::matchedLeft() const {
    requireMatch();
    return subject_.substr(0, groupStart(0));
}

std::string EReg::matchedRight() const {
    requireMatch();
    return subject_.substr(groupEnd(0));
}

Dynamic EReg::matchedPos() const {
    requireMatch();
    Ref<AnonObj> pos = makeAnon();
    pos->set("pos", static_cast<int32_t>(groupStart(0)));
    pos->set("len", static_cast<int32_t>(groupEnd(0) - groupStart(0)));
    return Dynamic(pos);
}

Ref<ArrayObj> EReg::split(const std::string& s) {
    setSubject(s);
    Ref<ArrayObj> out = makeArray();
    size_t piece = 0, from = 0;
    // Where the pieces are, counted before any is made: a split past the array limit takes
    // nothing more than their places.
    std::vector<std::pair<size_t, size_t>, CountedAllocator<std::pair<size_t, size_t>>> pieces;  // in the script's budget
    while (from < subject_.size() && search(from, subject_.size())) {
        size_t ms = groupStart(0), me = groupEnd(0);
        if (ms >= subject_.size()) break;
        if (me == piece) {  // an empty match where the piece begins splits nothing
            from = nextChar(subject_, ms);
            continue;
        }
        ArrayObj::checkLength(pieces.size() + 2);
        pieces.emplace_back(piece, ms - piece);
        piece = from = me;
        if (!global_) break;
    }
    pieces.emplace_back(piece, subject_.size() - piece);
    out->items.reserve(pieces.size());
    for (const auto& [at, length] : pieces) out->items.emplace_back(subject_.substr(at, length));
    return out;
}

std::string EReg::substitute(const std::string& s, const std::function<std::string()>& each) {
    const std::string text = s;  // each() may run this EReg on other text
    std::string out;
    size_t pos = 0;
    setSubject(text);
    while (pos <= text.size()) {
        if (!search(pos, text.size())) break;
        size_t ms = groupStart(0), me = groupEnd(0);
        StringObj::append(out, std::string_view(text).substr(pos, ms - pos));
        const uint64_t set = subjectsSet_;
        StringObj::append(out, each());
        if (subjectsSet_ != set) setSubject(text);
        if (me > ms) {
            pos = me;
        } else if (ms < text.size()) {  // an empty match: keep the next character and move on
            size_t next = nextChar(text, ms);
            StringObj::append(out, std::string_view(text).substr(ms, next - ms));
            pos = next;
        } else {
            pos = text.size() + 1;
        }
        if (!global_) break;
    }
    if (pos < text.size()) StringObj::append(out, std::string_view(text).substr(pos));
    return out;
}

std::string EReg::replace(const std::string& s, const std::string& by) {
    return substitute(s, [&] {
        std::string r;
        uint32_t groups = pcre2_get_ovector_count(data_);
        for (size_t i = 0; i < by.size(); ++i) {
            if (by[i] == '$' && i + 1 < by.size()) {
                char c = by[i + 1];
                if (c == '$') {
                    r += '$';
                    ++i;
                    continue;
                }
                if (c >= '0' && c <= '9' && static_cast<uint32_t>(c - '0') < groups) {
                    int g = c - '0';
                    if (groupStart(g) != PCRE2_UNSET) StringObj::append(r, std::string_view(subject_).substr(groupStart(g), groupEnd(g) - groupStart(g)));
                    ++i;
                    continue;
                }
            }
            r += by[i];
        }
        return r;
    });
}

std::string EReg::map(const std::string& s, const Dynamic& f) {
    return substitute(s, [&] {
        Dynamic self(static_cast<Object*>(this));
        return toString(call(f, Args(&self, 1)));
    });
}

std::string EReg::escape(const std::string& s) {
    static const std::string special = "\\^$.|?*+()[]{}/-";
    StringObj::checkLength(s.size() + static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return special.find(c) != std::string::npos; })));
    std::string out;
    for (char c : s) {
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

}  // namespace runtime

LUMEN_CLASS(runtime::EReg, "EReg", void) {
    using runtime::EReg;
    b.constructor<std::string, std::string>({""});
    b.method<&EReg::match>("match");
    b.method<&EReg::matched>("matched");
    b.method<&EReg::matchedLeft>("matchedLeft");
    b.method<&EReg::matchedRight>("matchedRight");
    b.method<&EReg::matchedPos>("matchedPos");
    b.method<&EReg::matchSub>("matchSub", {-1});
    b.method<&EReg::split>("split");
    b.method<&EReg::replace>("replace");
    b.method<&EReg::map>("map");
    b.staticMethod<&EReg::escape>("escape");
}
