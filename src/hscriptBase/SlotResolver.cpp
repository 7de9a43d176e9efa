// Slot resolution for the compiler: each body's own names, and the names it takes over
// from the bodies around it.
#include "hscriptBase/SlotResolver.h"

#include "hscriptBase/Tools.h"

namespace hscriptBase {

using runtime::Symbol;

Unit* SlotResolver::newUnit(Unit* parent, const Expr* fn) {
    p.units.push_back(std::make_unique<Unit>());
    Unit* u = p.units.back().get();
    u->parent = parent;
    u->fn = fn;
    return u;
}

void SlotResolver::collect(Unit& u, const Expr* e) {
    needRoom(e);
    switch (e->kind) {
        case ExprKind::EVar:
        case ExprKind::EFinal:
        case ExprKind::ETry:
        case ExprKind::EFor: u.declares.insert(e->name.id()); break;
        case ExprKind::EFunction:
            if (e->name.id()) u.declares.insert(e->name.id());
            return;
        default: break;
    }
    forEachChild(e, [&](const Expr* c) { collect(u, c); });
}

uint32_t SlotResolver::addSlot(Unit& u, Symbol name) {
    auto s = static_cast<uint32_t>(u.slotNames.size());
    u.slotNames.push_back(name);
    u.boxed.push_back(0);
    u.slotOf.emplace(name.id(), s);
    return s;
}

int32_t SlotResolver::slotFor(Unit& u, Symbol name) {
    // The nearest body that has the name, then a capture in each body below it down to u,
    // outermost first: a loop, as bodies may nest as deep as a tree.
    std::vector<Unit*> below;
    int32_t found = -1;
    for (Unit* at = &u; at && found < 0; at = at->parent) {
        if (auto it = at->slotOf.find(name.id()); it != at->slotOf.end()) found = static_cast<int32_t>(it->second);
        else if (at->declares.count(name.id())) found = static_cast<int32_t>(addSlot(*at, name));
        else below.push_back(at);
    }
    if (found < 0) return -1;
    for (auto it = below.rbegin(); it != below.rend(); ++it) {
        Unit& b = **it;
        uint32_t s = addSlot(b, name);
        b.captures.emplace_back(static_cast<uint32_t>(found), s);
        b.parent->boxed[found] = 1;
        b.boxed[s] = 1;
        found = static_cast<int32_t>(s);
    }
    return found;
}

const DeclType* SlotResolver::declType(const CType* ct) {
    if (!ct) return nullptr;
    p.types.push_back(DeclType::of(ct));
    return p.types.back().get();
}

bool SlotResolver::declaresIntoBlock(const Expr* e) {
    needRoom(e);
    switch (e->kind) {
        case ExprKind::EVar:
        case ExprKind::EFinal: return true;
        case ExprKind::EFunction: return e->name.id() != 0;
        case ExprKind::EBlock:
        case ExprKind::EFor:
        case ExprKind::EWhile:
        case ExprKind::EDoWhile:
        case ExprKind::ETry: return false;
        default: break;
    }
    bool found = false;
    forEachChild(e, [&](const Expr* c) { found = found || declaresIntoBlock(c); });
    return found;
}

}  // namespace hscriptBase
