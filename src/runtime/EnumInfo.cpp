/*
 * Builds values of one enum from a constructor's index or name plus arguments. Creation by name
 * looks up the index and hands over to creation by index, which checks the range and the argument
 * count before it makes anything. Constructors without arguments get their value once, as the enum
 * is built, and later calls return that one.
 */
#include "runtime/EnumInfo.h"

#include "runtime/EnumValueObj.h"
#include "runtime/ScriptException.h"

namespace runtime {

EnumInfo::EnumInfo(std::string name, std::vector<Constructor> constructors)
    : name(std::move(name)), constructors(std::move(constructors)) {
    // Read through this->, as the parameter of the same name has been moved from. One index serves
    // both lists.
    plain_.resize(this->constructors.size());
    for (size_t i = 0; i < this->constructors.size(); ++i)
        if (this->constructors[i].argCount == 0) plain_[i] = Dynamic(make<EnumValueObj>(this, static_cast<int>(i), std::vector<Dynamic>{}));
}

int EnumInfo::indexOf(Symbol ctor) const {
    for (size_t i = 0; i < constructors.size(); ++i)
        if (constructors[i].name == ctor) return static_cast<int>(i);
    return -1;
}

Dynamic EnumInfo::create(int index, std::vector<Dynamic> args) const {
    if (index < 0 || static_cast<size_t>(index) >= constructors.size())
        throwError("Invalid enum index " + std::to_string(index) + " for " + name);
    const Constructor& c = constructors[index];
    if (static_cast<int>(args.size()) != c.argCount)
        throwError("Invalid number of constructor arguments for " + name + "." + c.name.str());
    if (c.argCount == 0) return plain_[index];
    return Dynamic(make<EnumValueObj>(this, index, std::move(args)));
}

Dynamic EnumInfo::create(Symbol ctor, std::vector<Dynamic> args) const {
    int index = indexOf(ctor);
    if (index < 0) throwError("Invalid enum constructor " + name + "." + ctor.str());
    return create(index, std::move(args));
}

}  // namespace runtime
