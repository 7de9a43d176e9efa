#pragma once
// The keys that mute and turn the volume down and up, one layer below the screens. The
// preferences load and save them; the title screen's script-visible statics
// (TitleState.muteKeys, ...) are these same variables, so scripts see no difference.
#include "runtime/ArrayObj.h"

namespace backend {

struct VolumeHotKeys {
    static runtime::Ref<runtime::ArrayObj> muteKeys;
    static runtime::Ref<runtime::ArrayObj> volumeDownKeys;
    static runtime::Ref<runtime::ArrayObj> volumeUpKeys;
};

}  // namespace backend
