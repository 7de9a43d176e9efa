#pragma once
// The game's status in the desktop chat client (rich presence): one client per process,
// driven by a worker thread every 0.5 s while on, switched by the setting `discordRPC`.
#include <optional>
#include <string>

#include "backend/PresenceConnection.h"
#include "runtime/ClassBuilder.h"

struct lua_State;

namespace backend {

class DiscordClient : public runtime::Object {
    LUMEN_OBJECT(DiscordClient)

    static bool isInitialized;
    // The game's own application identifier (overridable with LUMEN_PRESENCE_ID).
    static std::string _defaultID;
    // Replaceable by scripts; its default shuts the connection down.
    static runtime::Dynamic shutdownFunction;

    static void prepare();
    static void check();
    static void initialize();
    static void shutdown();
    static void changePresence(std::optional<std::string> details = std::nullopt, std::optional<std::string> state = std::nullopt,
                               std::optional<std::string> smallImageKey = std::nullopt, std::optional<bool> hasStartTimestamp = std::nullopt,
                               std::optional<double> endTimestamp = std::nullopt);
    static void updatePresence();
    static void loadModRPC();
    static void resetClientID();
    static const std::string& get_clientID();
    static std::string set_clientID(std::string newID);
    // The presence's two script functions, changeDiscordPresence and changeDiscordClientID,
    // for the scripts of that Lua state.
    static void addLuaCallbacks(lua_State* lua);

    static void onReady(const PresenceUser& user);
    static void onDisconnected(int errorCode, const std::string& message);
    static void onError(int errorCode, const std::string& message);

    // The last presence sent (not reachable by name).
    static PresenceRecord presence();
    // The engine version shown with the icon; the main menu sets it.
    static std::string engineVersion;
};

}  // namespace backend
