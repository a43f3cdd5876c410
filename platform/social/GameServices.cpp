/*
 * Keeps the account named in the settings and tells one listener whether it is connected. Status
 * news is posted to the main thread rather than delivered inside the call that caused it.
 */
#include "platform/social/GameServices.h"

#include "platform/core/MainThread.h"
#include "platform/core/Settings.h"

namespace orbit::social {

GameServicesListener::~GameServicesListener() {
    if (GameServices::get().listener() == this) GameServices::get().removeListener();
}

GameServices& GameServices::get() {
    static GameServices& instance = *new GameServices;
    return instance;
}

void GameServices::init() {
    m_playerId = settings::get("gameServicesPlayerId");
    m_displayName = settings::get("gameServicesPlayerName");
}

void GameServices::setListener(GameServicesListener* listener) {
    m_listener = listener;
    // Only a connected state is announced here; a listener set while signed out hears nothing yet.
    if (isSignedIn()) announceStatus();
}

void GameServices::signOut() {
    m_playerId.clear();
    m_displayName.clear();
    announceStatus();
}

std::string GameServices::playerAccountField(const std::string& field) const {
    return field == "display_name" ? m_displayName : std::string();
}

void GameServices::announceStatus() {
    mainThread::post([this] {
        // Listener and status are read when the post runs: after setListener and an immediate
        // signOut, both posts report 1001.
        if (m_listener) m_listener->onConnectionStatusChanged(isSignedIn() ? kConnected : kDisconnected);
    });
}

}  // namespace orbit::social
