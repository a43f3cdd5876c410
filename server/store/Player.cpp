/*
 * Reads and writes one account through SQL, holding nothing but a Game reference and an id.
 * Getters query the database afresh, so copies of a Player agree, while a Card is a plain value
 * that changes no table until saveCard gets it. No method here opens a transaction. BEGIN cannot
 * nest in SQLite, so a caller whose calls must stand or fall together wraps them in
 * Database::transact.
 */
#include "server/store/Player.h"

#include "server/Game.h"
#include "server/support/Fields.h"

namespace server {

Card Card::fromRow(const Json::Value& row) {
    // A row of "candidates" has no exp column; jsoncpp reads the absent member as null and null as
    // 0.
    return {row["idx"].asInt(),   row["avatar_idx"].asInt(), row["grade"].asInt(),
            row["plus"].asBool(), row["hologram"].asBool(),  row["exp"].asInt()};
}

// Cards here never expire and take no plug-in. A synthesis point stands for each grade that the card can still rise.
Json::Value Card::toJson(const Content& content) const {
    return object({
        {"idx", id},
        {"avatar_idx", avatar},
        {"grade", grade},
        {"plus", plus},
        {"hologram", hologram},
        {"invenExp", experience},
        {"exp", experience},
        {"synthpoint", std::max(content.avatar(avatar).topGrade - grade, 0)},
        {"expired", ""},
        {"plugin_idx", 0},
        {"edsocket", false},
        {"exsocket", false},
    });
}

Json::Value Player::record() const { return m_game.db.row("SELECT * FROM players WHERE id = ?", m_id); }

int Player::balance(Currency currency) const { return record()[currency == Currency::Zd ? "zd" : "form"].asInt(); }

void Player::pay(Currency currency, int amount) {
    require(amount <= balance(currency), "the balance is too low");
    m_game.db.run(currency == Currency::Zd ? "UPDATE players SET zd = zd - ? WHERE id = ?"
                                           : "UPDATE players SET form = form - ? WHERE id = ?",
                  amount, m_id);
}

void Player::earnForm(int amount) {
    // Capped because balance reads the column with asInt, which throws above INT_MAX: 2147483600
    // plus 100 is stored as 2147483647.
    m_game.db.run("UPDATE players SET form = min(form + ?, ?) WHERE id = ?", amount, INT_MAX, m_id);
}

Standing Player::standing() const {
    const Json::Value row = record();
    return {row["rp"].asInt(), row["first_rp"].asInt(), row["up_play"].asInt(), row["up_win"].asInt()};
}

void Player::setStanding(const Standing& standing) {
    m_game.db.run("UPDATE players SET rp = ?, first_rp = ?, up_play = ?, up_win = ? WHERE id = ?", standing.points,
                  standing.step, standing.seriesPlayed, standing.seriesWon, m_id);
}

int Player::paidTowards(const Chart& chart) const {
    return m_game.db.value("SELECT point FROM unlocks WHERE player = ? AND chart = ?", m_id, chart.id).asInt();
}

bool Player::holdsPass(const char* pass) const {
    // Both sides are text of the form YYYY-MM-DD HH:MM:SS, which sorts alphabetically in order of
    // time. A pass that ends this very second no longer holds.
    return m_game.db.value("SELECT ? > datetime('now')", record()[pass]).asBool();
}

// One ground is enough. A chart priced 0 is open to everybody, since a missing unlock counts as 0
// paid.
bool Player::mayPlay(const Chart& chart) const {
    const bool onTrial = record()["playcount"].asInt() < m_game.content.integer("trialplay_count");
    return onTrial || paidTowards(chart) >= chart.price || holdsPass("freechart") ||
           (chart.difficulty != "extra" && holdsPass("freesong"));
}

const Chart& Player::chartInPlay() const {
    const Json::Value playing = record()["playing"];
    require(!playing.isNull(), "no play was started");
    return m_game.content.chart(playing.asInt());
}

void Player::countPlay() {
    // RETURNING yields a row only if the insert took place, so a repeated call gets null and
    // leaves playcount alone.
    const Json::Value first =
        m_game.db.value("INSERT INTO counted_plays (player) VALUES (?) ON CONFLICT DO NOTHING RETURNING player", m_id);
    if (!first.isNull()) m_game.db.run("UPDATE players SET playcount = playcount + 1 WHERE id = ?", m_id);
}

void Player::endPlay() { m_game.db.run("UPDATE players SET playing = NULL WHERE id = ?", m_id); }

Json::Value Player::inventory() const {
    Json::Value cards = m_game.db.rows("SELECT * FROM cards WHERE player = ? ORDER BY idx", m_id);
    for (Json::Value& entry : cards) entry = Card::fromRow(entry).toJson(m_game.content);
    return cards;
}

Card Player::card(int cardId) const {
    // Another account's card is refused just like a missing one. saveCard and removeCard go by id
    // alone, so pass them cards that came from here or from addCard.
    const Json::Value row = m_game.db.row("SELECT * FROM cards WHERE player = ? AND idx = ?", m_id, cardId);
    require(!row.isNull(), "no such card");
    return Card::fromRow(row);
}

Card Player::equippedCard() const { return card(record()["user_avatar"].asInt()); }

void Player::equip(const Card& card) {
    m_game.db.run("UPDATE players SET user_avatar = ? WHERE id = ?", card.id, m_id);
}

Card Player::addCard(Card card) {
    // This insert obtains the id; grade, flags and experience stay at their defaults until
    // saveCard writes them.
    card.id = m_game.db.value("INSERT INTO cards (player, avatar_idx) VALUES (?, ?) RETURNING idx", m_id, card.avatar)
                  .asInt();
    saveCard(card);
    return card;
}

void Player::saveCard(const Card& card) {
    m_game.db.run("UPDATE cards SET avatar_idx = ?, grade = ?, plus = ?, hologram = ?, exp = ? WHERE idx = ?",
                  card.avatar, card.grade, card.plus, card.hologram, card.experience, card.id);
}

// user_avatar stays as it is, so after removing the equipped card another must be equipped, or
// equippedCard refuses.
void Player::removeCard(const Card& card) { m_game.db.run("DELETE FROM cards WHERE idx = ?", card.id); }

void Player::closeRoll() { m_game.db.run("DELETE FROM rolls WHERE player = ?", m_id); }

}  // namespace server
