/*
 * Registers the record's constructor, both fields and destroy for scripts; the constructor
 * defaults to null and 0.
 */
#include "animatlas/animate/FlxMetaData.h"

LUMEN_CLASS(animatlas::animate::FlxMetaData, "animatlas.animate.FlxMetaData", void) {
    using animatlas::animate::FlxMetaData;
    b.constructor<std::optional<std::string>, double>({nullptr, 0.0});
    b.var<&FlxMetaData::name>("name");
    b.var<&FlxMetaData::frameRate>("frameRate");
    b.method<&FlxMetaData::destroy>("destroy");
}
