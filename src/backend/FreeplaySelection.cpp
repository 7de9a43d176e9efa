#include "backend/FreeplaySelection.h"

namespace backend {

int32_t FreeplaySelection::curSelected = 0;
// The default difficulty's name, spelt out: statics of other files may not be set yet here.
std::string FreeplaySelection::lastDifficultyName = "Normal";
runtime::Ref<flixel::sound::FlxSound> FreeplaySelection::vocals;

}  // namespace backend
