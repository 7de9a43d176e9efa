#pragma once
// One memory budget for each script, whatever it builds: the texts, arrays, maps and
// anonymous objects of both languages, the names its writes add, and a Lua state's own
// heap are counted in the script's account, and growth that would take the account past
// the limit is refused with a script error, so no script can take the machine's memory.
//
// A value is counted in the account of the script running when it is made (each host opens
// a Charging scope at every entry into a script's code), and goes back to that account when
// it is freed, whoever frees it: the account is two bytes in the value (Object) or in the
// head of its storage block (CountedAllocator). What the game makes outside scripts is in no
// account. Storage that grows (array items, fields, map entries) is refused before it is
// allocated, a text as it is made (the memory error's own text is in no account); arrays,
// maps and objects themselves are counted as they are made and refused at their storage's
// first growth. A name a write gives an anonymous object is counted while a field has it
// (Symbol.h); a name interned for good stays counted in the account until it closes.
//
// A host reads refusals() before and after a call: a call refused for memory is switched off
// and the script lets go of what it holds, as the out-of-time rule does for time. Main thread
// only, as the values' reference counts are; other threads run in no account.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace runtime {

class ScriptMemory {
public:
    // Bytes one script may hold: 512 MiB by default, four texts of the longest size or some
    // twenty times a dense chart as values, while a few scripts at their limit still fit a
    // machine of 4 GB. Scripts read it as llua.Watchdog.memoryLimit and cannot write it: the
    // limit is the player's. A value that is not a number of bytes in (0, kLargest] is
    // refused when set (the error names the range) and the limit stays as it was.
    class Limit {
    public:
        static constexpr double kLargest = double(size_t{1} << 36);  // 64 GiB: past any machine the game runs on
        constexpr Limit() noexcept : bytes_(size_t{512} << 20) {}
        Limit& operator=(double bytes);
        operator size_t() const noexcept { return bytes_; }

    private:
        size_t bytes_;
    };
    static inline Limit limit;

    // An account's number, kept in two bytes of each value; kNone is no script's.
    using Account = uint16_t;
    static constexpr Account kNone = 0;
    static constexpr size_t kAccounts = size_t{1} << 16;

    // The account of a script the host opens. What a script makes is in its own account: an
    // interpreter or a Lua state opened while a script's code runs (an hscriptBase.Interp it
    // creates, the HScript side of a Lua script) shares that script's account; one the game
    // opens gets an account no open script has. With every account held by open scripts
    // (65535 of them), the script is refused with a script error rather than sharing one.
    static Account open();
    // Values still counted in a closed account go back to it when freed; it is reused once
    // they have, or, when no other is free, by the next script (its count then starts from
    // nothing again).
    static void close(Account account) noexcept;

    // Values made while it lasts are counted in the account (kNone: in none).
    class Charging {
    public:
        explicit Charging(Account account) noexcept : saved_(tCurrent) { tCurrent = account; }
        ~Charging() { tCurrent = saved_; }
        Charging(const Charging&) = delete;
        Charging& operator=(const Charging&) = delete;

    private:
        Account saved_;
    };
    static Account current() noexcept { return tCurrent; }

    // Counts bytes in the running script's account, whatever it holds already; the account.
    static Account count(size_t bytes) noexcept {
        countIn(tCurrent, bytes);
        return tCurrent;
    }
    static void countIn(Account account, size_t bytes) noexcept {
        if (account != kNone) [[unlikely]]
            accounts_[account].held += bytes;
    }
    // Counts bytes in an account unless that would take it past the limit; false then, and
    // the refusal is noted.
    static bool take(Account account, size_t bytes) noexcept {
        if (account == kNone) return true;
        Ledger& a = accounts_[account];
        if (!fits(a, bytes)) [[unlikely]] {
            ++a.refusals;
            return false;
        }
        a.held += bytes;
        return true;
    }
    static void giveBack(Account account, size_t bytes) noexcept {
        if (account != kNone) [[unlikely]] {
            size_t& held = accounts_[account].held;
            held = held > bytes ? held - bytes : 0;
        }
    }
    // Fails with the memory error when the running script would pass the limit with bytes more.
    // Inline, as every text a script builds asks it.
    static void require(size_t bytes) {
        if (tCurrent != kNone) [[unlikely]]
            if (!fits(accounts_[tCurrent], bytes)) [[unlikely]]
                refuseIn(tCurrent);
    }
    // Throws the memory error (after take said no).
    [[noreturn]] static void refuse();
    // The machine's memory ran out for the account before its limit did (std::bad_alloc): its
    // host treats it as a refusal all the same.
    static void noteRefusal(Account account) noexcept {
        if (account != kNone) ++accounts_[account].refusals;
    }

    // Whether the account can take bytes more without passing the limit.
    static bool fitsIn(Account account, size_t bytes) noexcept { return account == kNone || fits(accounts_[account], bytes); }
    // Whether the account holds more than the limit (what was counted past it, not refused).
    static bool pastLimit(Account account) noexcept { return account != kNone && accounts_[account].held > limit; }
    static size_t held(Account account) noexcept { return accounts_[account].held; }
    // How many growths of the account were refused so far.
    static uint64_t refusals(Account account) noexcept { return accounts_[account].refusals; }
    // The text of the memory error.
    static std::string overLimitMessage();

private:
    struct Ledger {
        size_t held = 0;
        uint64_t refusals = 0;
        uint32_t scripts = 0;  // open scripts sharing it
    };
    static bool fits(const Ledger& a, size_t bytes) noexcept { return bytes <= limit - std::min<size_t>(limit, a.held); }
    // Notes the refusal and throws the memory error.
    [[noreturn, gnu::noinline]] static void refuseIn(Account account);
    // The account for one script, its count from nothing.
    static Account reopen(Account account) noexcept;
    static Ledger accounts_[kAccounts];
    static inline size_t used_ = 1;  // accounts below this were opened at some time
    static inline thread_local constinit Account tCurrent = kNone;
};

}  // namespace runtime
