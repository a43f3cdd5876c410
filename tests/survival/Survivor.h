#pragma once

#include "tests/login/Player.h"
#include "tests/survival/Relay.h"

namespace orbit::test {

/// A player on an unruly server, who tries things without counting on them.
class Survivor : public Player {
public:
    explicit Survivor(Relay& relay);

    const Relay& relay() const { return m_relay; }

    /// Taps each in turn, as soon as it shows. False when one does not, or when a message comes first.
    bool tryTaps(std::initializer_list<std::string> paths);
    /// Runs until the condition holds. False when a message comes first, or when a player's patience ends.
    bool reaches(const std::function<bool()>& goal, float seconds = kWillWait);
    bool reachesNode(const std::string& path);
    bool reachesScene(const std::string& name, float seconds = kWillWait);

    /// From the title, as the stored account or, without one, as a new guest: by default under a fresh nickname.
    bool trySignIn(const std::string& nickname = "");
    std::string freshNickname() { return "Vega" + std::to_string(++m_nicknames); }

    /// Whether something on screen says what has happened.
    bool isTold() const;
    void dismissMessages();
    /// Gets to music selection by what the screens offer.
    bool findWayBack();

    /// Balances, passes, nickname, payments for charts and cards, in one form for both sides.
    std::string accountHere() const;
    std::string accountOnServer() const;
    /// The same in the data store, on the server and, if there is one, in the header.
    void expectAgreement() const;

private:
    static constexpr float kLateSeconds = 12, kWillWait = 3 * kLateSeconds;

    bool tapCircle();
    bool trySignUp(const std::string& nickname);

    Relay& m_relay;
    Ref<Node> m_timer = make<Node>();
    int m_nicknames = 0;
    float m_heldSeconds = 0;
};

}  // namespace orbit::test
