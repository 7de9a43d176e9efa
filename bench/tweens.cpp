// A frame of the global tween manager with many property tweens, against the same eased
// values computed and stored in plain C++; and that frame against a 60 fps frame budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "FastestTimes.h"
#include "flixel/FlxObject.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/tweens/FlxTweenType.h"
#include "runtime/AnonObj.h"

namespace {

constexpr int kTweens = 1000;
constexpr double kFrame = 1.0 / 60;

// Creates 1000 objects, gives each a tween of x and y over 2 seconds, then times only the
// manager's update. Building the objects and option records happens before the loop and is not
// counted.
void TweenManagerFrame(benchmark::State& state) {
    using flixel::tweens::FlxTween;
    // The manager is global and Google Benchmark may call this function several times while it
    // settles on an iteration count, so tweens left from an earlier call would be updated as well
    // and inflate the frame.
    FlxTween::globalManager->clear();
    std::vector<runtime::Ref<flixel::FlxObject>> objects;
    for (int i = 0; i < kTweens; ++i) {
        auto o = runtime::make<flixel::FlxObject>(0, 0, 10, 10);
        objects.push_back(o);
        auto values = runtime::makeAnon();
        values->set("x", 100.0 + i);
        values->set("y", 50.0);
        auto options = runtime::makeAnon();
        // A ping-pong tween keeps running back and forth. A one-shot tween would end after 2.0 s,
        // about 120 updates of 1/60 s, and later iterations would time an idle manager.
        options->set("type", flixel::tweens::FlxTweenType::PINGPONG);
        options->set("ease", flixel::tweens::FlxEase::value(flixel::tweens::FlxEase::quadOut));
        FlxTween::tween(runtime::Dynamic(o), runtime::Dynamic(values), 2.0, runtime::Dynamic(options));
    }
    for (auto _ : state) FlxTween::globalManager->update(kFrame);
    benchmark::DoNotOptimize(objects.front()->x);
    state.SetItemsProcessed(state.iterations() * kTweens);
    FlxTween::globalManager->clear();
}

void DirectFrame(benchmark::State& state) {
    struct Item {
        double x = 0, y = 0, t = 0, endX = 0;
    };
    std::vector<Item> items(kTweens);
    for (int i = 0; i < kTweens; ++i) items[i].endX = 100.0 + i;
    bool back = false;
    for (auto _ : state) {
        for (Item& it : items) {
            // `t` is the fraction of the 2 second tween that has passed: each frame adds (1/60) /
            // 2 = 1/120.
            it.t += kFrame / 2.0;
            if (it.t >= 1) {
                it.t = 0;
                back = !back;
            }
            double e = flixel::tweens::FlxEase::quadOut(it.t);
            if (back) e = 1 - e;
            it.x = it.endX * e;
            it.y = 50.0 * e;
        }
        // Makes the stored positions count as used, so the compiler cannot drop the loop that
        // computes them.
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}

}  // namespace

BENCHMARK(TweenManagerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(DirectFrame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::FastestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    const double tween = times["TweenManagerFrame"], direct = times["DirectFrame"];
    // A benchmark filter on the command line can leave either side unrun; the test keeps a zero
    // time from becoming a divisor.
    if (tween > 0 && direct > 0) {
        std::printf("%d tweens, manager / plain C++:          %.1fx\n", kTweens, tween / direct);
        // The times are in seconds here, so a frame of 0.001 s prints as 6.00%.
        std::printf("%d tweens, share of a 60 fps frame:      %.2f%%\n", kTweens, tween / (1.0 / 60) * 100);
    }
    benchmark::Shutdown();
    return 0;
}
