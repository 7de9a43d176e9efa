// Every test program ends the platform as the game does before the process exits: the
// audio device, the window and SDL, so the threads they started (the mixer's, the GL
// driver's) are joined before the leak checker stops the world to scan it.
#include <gtest/gtest.h>

#include "lime/system/System.h"

namespace {

class PlatformShutdown : public ::testing::Environment {
public:
    void TearDown() override { lime::system::System::shutdown(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new PlatformShutdown);

}  // namespace
