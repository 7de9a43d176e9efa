#include "runtime/ScriptMemory.h"

#include <iterator>
#include <sstream>

#include "runtime/ScriptException.h"

namespace runtime {

ScriptMemory::Ledger ScriptMemory::accounts_[256];

ScriptMemory::Limit& ScriptMemory::Limit::operator=(double bytes) {
    if (!(bytes > 0 && bytes <= kLargest)) {
        std::ostringstream text;
        text << "memoryLimit must be more than 0 and at most " << kLargest << " bytes, not " << bytes;
        throwError(text.str());
    }
    bytes_ = static_cast<size_t>(bytes);
    return *this;
}

ScriptMemory::Account ScriptMemory::open() noexcept {
    // A free account, else the closed one whose leftover values count least, else a shared one.
    Account drained = kNone, closed = kNone, shared = 1;
    for (unsigned i = 1; i < std::size(accounts_); ++i) {
        const Ledger& a = accounts_[i];
        if (a.scripts == 0 && a.held == 0) {
            drained = static_cast<Account>(i);
            break;
        }
        if (a.scripts == 0 && (closed == kNone || a.held < accounts_[closed].held)) closed = static_cast<Account>(i);
        if (a.scripts < accounts_[shared].scripts) shared = static_cast<Account>(i);
    }
    const Account chosen = drained != kNone ? drained : closed != kNone ? closed : shared;
    Ledger& a = accounts_[chosen];
    if (a.scripts++ == 0) a.held = 0;
    return chosen;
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
