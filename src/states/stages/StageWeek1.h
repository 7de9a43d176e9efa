#pragma once
// The week-one theatre: back wall, floor, two lights and the curtains, and the "Duel
// Spotlight" event: a dimming overlay, a light on one singer, fog and a closer camera.
#include <string>
#include <vector>

#include "backend/BaseStage.h"

namespace objects {
class BGSprite;
}

namespace states::stages {

namespace objects {
class DuelFog;
}

class StageWeek1 : public backend::BaseStage {
    LUMEN_OBJECT(StageWeek1)
    StageWeek1() = default;

    // Made when the first spotlight event is queued; null before.
    runtime::Ref<::objects::BGSprite> duelBlack;
    runtime::Ref<::objects::BGSprite> duelLight;
    runtime::Ref<objects::DuelFog> duelFog;

    // The pictures its create loads with the current settings, named before the stage is made.
    static std::vector<std::string> pictures();
    void create() override;
    void eventCalled(const std::string& eventName, const std::string& value1, const std::string& value2, std::optional<double> number1,
                     std::optional<double> number2, double strumTime) override;
    void eventPushed(const runtime::Dynamic& event) override;
};

}  // namespace states::stages
