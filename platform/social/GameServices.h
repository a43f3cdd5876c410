#pragma once

#include <string>

namespace orbit::social {

/// Called on the main thread.
class GameServicesListener {
public:
    /// Leaves the plug-in's slot, if it still holds it.
    virtual ~GameServicesListener();

    virtual void onConnectionStatusChanged(int status) = 0;
    virtual void onScoreSubmitted(const std::string& board, int score, bool allTimeBest, bool weeklyBest,
                                  bool dailyBest) = 0;
    virtual void onIncrementalAchievementUnlocked(const std::string& name) = 0;
    virtual void onIncrementalAchievementStep(const std::string& name, int step) = 0;
    virtual void onAchievementUnlocked(const std::string& name, bool isNew) = 0;
};

/// The game-services plug-in: the player account that the device itself is signed in to.
class GameServices {
public:
    static constexpr int kConnected = 1000, kDisconnected = 1001;

    static GameServices& get();

    /// Connects if the host names an account, in the settings "gameServicesPlayerId" and "gameServicesPlayerName".
    void init();

    /// A listener that finds the plug-in connected hears so in the next frame.
    void setListener(GameServicesListener* listener);
    void removeListener() { m_listener = nullptr; }
    GameServicesListener* listener() const { return m_listener; }

    bool isSignedIn() const { return !m_playerId.empty(); }
    void signOut();

    const std::string& playerId() const { return m_playerId; }
    /// Only "display_name" is known; any other field is empty.
    std::string playerAccountField(const std::string& field) const;

private:
    GameServices() = default;

    void announceStatus();

    GameServicesListener* m_listener = nullptr;
    std::string m_playerId, m_displayName;
};

}  // namespace orbit::social
