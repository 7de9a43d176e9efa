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
    if (auto it = u.slotOf.find(name.id()); it != u.slotOf.end()) return static_cast<int32_t>(it->second);
    if (u.declares.count(name.id())) return static_cast<int32_t>(addSlot(u, name));
    if (u.parent) {
        int32_t ps = slotFor(*u.parent, name);
        if (ps >= 0) {
            uint32_t s = addSlot(u, name);
            u.captures.emplace_back(static_cast<uint32_t>(ps), s);
            u.parent->boxed[ps] = 1;
            u.boxed[s] = 1;
            return static_cast<int32_t>(s);
        }
    }
    return -1;
}

const DeclType* SlotResolver::declType(const CType* ct) {
    if (!ct) return nullptr;
    auto t = std::make_unique<DeclType>();
    t->ct = ct;
    t->name = Tools::ctToType(ct);
    using N = DeclType::Name;
    t->quick = !t->name ? N::None
               : *t->name == "Int"     ? N::Int
               : *t->name == "Float"   ? N::Float
               : *t->name == "Bool"    ? N::Bool
               : *t->name == "String"  ? N::String
               : *t->name == "Dynamic" ? N::Dynamic
               : *t->name == "Anon"    ? N::Anon
                                       : N::Other;
    p.types.push_back(std::move(t));
    return p.types.back().get();
}

bool SlotResolver::declaresIntoBlock(const Expr* e) {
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
