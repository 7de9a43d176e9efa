#pragma once
// A game object whose one stored field takes longer than the shutdown's deadline to read, so
// a save holding it is still being written when a deadline armed before the save passes.
#include <chrono>
#include <thread>

#include "lime/system/ExitDeadline.h"
#include "runtime/ClassInfo.h"
#include "runtime/Object.h"

namespace support {

class SlowToSave : public runtime::Object {
public:
    static constexpr std::chrono::milliseconds kReading{lime::system::ExitDeadline::kDeadlineMs * 3 / 2};

    const runtime::ClassInfo* classInfo() const override { return &info(); }

private:
    static const runtime::ClassInfo& info() {
        static const runtime::ClassInfo* c = [] {
            auto* made = new runtime::ClassInfo("support.SlowToSave", nullptr);
            runtime::Member field;
            field.name = runtime::Symbol("late");
            field.get = +[](runtime::Object*) {
                std::this_thread::sleep_for(kReading);  // sleeps on through the deadline's signal
                return runtime::Dynamic(1);
            };
            field.set = +[](runtime::Object*, const runtime::Dynamic&) {};
            made->members.push_back(field);
            return made;
        }();
        return *c;
    }
};

}  // namespace support
