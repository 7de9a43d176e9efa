#pragma once
// The Lua functions that work with the song's scripts and the script host: list the Lua
// scripts, publish to and call all Lua or HScript scripts (or both), reach one named Lua
// script, start and stop scripts, keep the play screen's custom variables, read a mod's
// setting, print on the debug list and end the calling script.
//
// The calls and publications go through the play screen's own operations, which also
// reach the HScript scripts; a build without the HScript host simply has none running.
// Stopping a script is safe from inside that script: its state closes once its own call
// has returned.
namespace lumenlua {

class ZestroLua;

class ScriptFunctions {
public:
    // The first group of the library: from getRunningScripts to removeHScript.
    static void implement(ZestroLua& script);
    // After the sounds: getModSetting, debugPrint and close.
    static void implementClosing(ZestroLua& script);
};

}  // namespace lumenlua
