#pragma once
// The tab list an editor's tab menu is made from: each tab named and labelled alike.
#include <initializer_list>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"

namespace states::editors {

inline runtime::Dynamic tabList(std::initializer_list<const char*> names) {
    auto list = runtime::makeArray();
    for (const char* name : names) {
        auto tab = runtime::makeAnon();
        tab->set(runtime::Symbol("name"), runtime::Dynamic(name));
        tab->set(runtime::Symbol("label"), runtime::Dynamic(name));
        list->push(runtime::Dynamic(tab));
    }
    return runtime::Dynamic(list);
}

}  // namespace states::editors
