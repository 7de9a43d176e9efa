#include "runtime/ScriptMemory.h"

#include <sstream>
#include <string>

#include "runtime/ScriptException.h"

namespace runtime {

ScriptMemory::Ledger ScriptMemory::accounts_[kAccounts];

ScriptMemory::Limit& ScriptMemory::Limit::operator=(double bytes) {
    if (!(bytes > 0 && bytes <= kLargest)) {
        std::ostringstream text;
        text << "memoryLimit must be more than 0 and at most " << kLargest << " bytes, not " << bytes;
        throwError(text.str());
    }
    bytes_ = static_cast<size_t>(bytes);
    return *this;
}

ScriptMemory::Account ScriptMemory::open() {
    if (tCurrent != kNone) {  // made by the running script: its memory is one account
        ++accounts_[tCurrent].scripts;
        return tCurrent;
    }
    // A drained account, else one never used, else the closed one whose leftover values count least.
    Account closed = kNone;
    for (size_t i = 1; i < used_; ++i) {
        const Ledger& a = accounts_[i];
        if (a.scripts != 0) continue;
        if (a.held == 0) return reopen(static_cast<Account>(i));
        if (closed == kNone || a.held < accounts_[closed].held) closed = static_cast<Account>(i);
    }
    if (used_ < kAccounts) return reopen(static_cast<Account>(used_++));
    if (closed == kNone) throwError("too many scripts at once: each of " + std::to_string(kAccounts - 1) + " memory accounts has one");
    return reopen(closed);
}

ScriptMemory::Account ScriptMemory::reopen(Account account) noexcept {
    Ledger& a = accounts_[account];
    a.scripts = 1;
    a.held = 0;
    return account;
}

void ScriptMemory::close(Account account) noexcept {
    if (account != kNone && accounts_[account].scripts > 0) --accounts_[account].scripts;
}

void ScriptMemory::refuseIn(Account account) {
    noteRefusal(account);
    refuse();
}

void ScriptMemory::refuse() {
    const Charging outside(kNone);  // the error's own text is made for the host, not refused with the rest
    throwError(overLimitMessage());
}

std::string ScriptMemory::overLimitMessage() {
    std::ostringstream text;
    text << "not enough memory: the script would hold more than " << static_cast<double>(limit) / (1 << 20)
         << " MiB (its memory limit)";
    return text.str();
}

}  // namespace runtime
