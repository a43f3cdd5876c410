#pragma once

#include "server/rules/Ladder.h"
#include "server/store/Content.h"

namespace server {

struct Game;

enum class Currency { Zd, Form };

/// The avatar of the card that every account starts with.
inline constexpr int kStarterAvatar = 0;

struct Card {
    /// From a row of "cards" or "candidates".
    static Card fromRow(const Json::Value& row);

    /// With every spelling that one reply or another uses for its members.
    Json::Value toJson(const Content& content) const;

    int id = 0;
    int avatar = kStarterAvatar;
    int grade = 0;
    bool plus = false;
    bool hologram = false;
    int experience = 0;
};

/// One account, read and written straight through to the database. What cannot be done refuses the request.
class Player {
public:
    Player(Game& game, int id) : m_game(game), m_id(id) {}

    int id() const { return m_id; }
    /// The player's row as it is now.
    Json::Value record() const;

    int balance(Currency currency) const;
    void pay(Currency currency, int amount);
    void earnForm(int amount);

    Standing standing() const;
    void setStanding(const Standing& standing);

    int paidTowards(const Chart& chart) const;
    /// `pass` is "freesong" or "freechart".
    bool holdsPass(const char* pass) const;
    bool mayPlay(const Chart& chart) const;
    /// The chart of the last "GamePlay", until its play has a result.
    const Chart& chartInPlay() const;
    /// Counts the play in progress once, however often it is asked to.
    void countPlay();
    void endPlay();

    Json::Value inventory() const;
    Card card(int cardId) const;
    Card equippedCard() const;
    void equip(const Card& card);
    /// Returns the card with its new id.
    Card addCard(Card card);
    void saveCard(const Card& card);
    void removeCard(const Card& card);
    /// Makes the generator's last pick final.
    void closeRoll();

private:
    Game& m_game;
    int m_id;
};

}  // namespace server
