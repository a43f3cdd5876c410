/*
 * Answers the commands about avatar cards: listing them, equipping one, drawing new ones and
 * fusing two into one of a higher grade. A draw spans two commands, joined by rows in the rolls
 * and candidates tables: roll stores fifteen candidates and the card it gave, and pick later
 * writes a chosen candidate over that card. Synthesis closes the player's roll, as the card of
 * that roll may be one of the two that go in.
 */
#include <array>

#include "server/commands/Commands.h"
#include "server/rules/Generator.h"

namespace server {
namespace {

constexpr int kCandidates = 15;
/// The first is free; the others are the paid retries.
constexpr int kPicksPerRoll = 3;
/// By the grade of the two cards that go in.
constexpr std::array kSynthesisCosts{"synthesiscost_bronze", "synthesiscost_silver", "synthesiscost_gold"};

Json::Value catalogue(Call& call) {
    // Called for its refusal alone: a caller who is not signed in gets no list.
    call.player();
    return object({{"avatar", call.content.catalogue}});
}

Json::Value plugins(Call& call) {
    call.player();
    return object({{"avatar", call.content.plugins}});
}

Json::Value inventory(Call& call) { return object({{"avatar", call.player().inventory()}}); }

Json::Value equip(Call& call) {
    Player player = call.player();
    const Card card = player.card(call.fields.integer("idx"));
    player.equip(card);
    return object({{"inven_idx", card.id}});
}

/// The player owns the first candidate at once, so that a roll whose pick never comes is not paid for in vain.
Json::Value roll(Call& call) {
    Player player = call.player();
    // A player with no more than one card rolls free of charge.
    if (player.inventory().size() > 1) player.pay(Currency::Form, call.content.integer("gotchacost"));

    std::array<Card, kCandidates> candidates;
    for (Card& candidate : candidates) candidate = drawCard(call.game);
    const Card owned = player.addCard(candidates.front());
    // pick finds a roll by its player alone, so the earlier one is closed before the new rows go
    // in.
    player.closeRoll();
    call.db.run("INSERT INTO rolls (player, card) VALUES (?, ?)", player.id(), owned.id);

    Json::Value reel(Json::arrayValue);
    for (Card& candidate : candidates) {
        // From here the id is the place on the reel, 1 to 15; the card that the player owns keeps
        // its real id in `owned`.
        candidate.id = static_cast<int>(reel.size()) + 1;
        call.db.run("INSERT INTO candidates (player, idx, avatar_idx, grade, plus, hologram) VALUES (?, ?, ?, ?, ?, ?)",
                    player.id(), candidate.id, candidate.avatar, candidate.grade, candidate.plus, candidate.hologram);
        reel.append(candidate.toJson(call.content));
    }
    return object({{"avatar", reel}, {"my", owned.toJson(call.content)}, {"form", player.balance(Currency::Form)}});
}

Json::Value pick(Call& call) {
    Player player = call.player();
    // There is no row when the player has no roll or the index is not on its reel.
    const Json::Value row =
        call.db.row("SELECT * FROM rolls JOIN candidates USING (player) WHERE player = ? AND idx = ?", player.id(),
                    call.fields.integer("idx"));
    require(!row.isNull(), "no such candidate");
    // Counts the picks already made: at 0 the pick is free, at 1 and 2 it costs a retry, at 3 it
    // is refused.
    const int picks = row["picks"].asInt();
    require(picks < kPicksPerRoll, "no retry is left");
    if (picks > 0) player.pay(Currency::Zd, call.content.integer("gotcharetrycost"));
    call.db.run("UPDATE rolls SET picks = picks + 1 WHERE player = ?", player.id());

    Card card = Card::fromRow(row);
    // The candidate takes the id of the card that roll gave, so that a retry replaces that card
    // rather than adding another.
    card.id = row["card"].asInt();
    player.saveCard(card);
    return object({{"my", card.toJson(call.content)}, {"zd", player.balance(Currency::Zd)}});
}

void requireFusible(const Avatar& avatar, const Card& base, const Card& material) {
    require(base.id != material.id && base.avatar == material.avatar && base.grade == material.grade,
            "the cards are not a pair");
    // Also keeps the grade within the table of costs: grades 0, 1 and 2 may rise, or fewer where
    // the avatar's top grade is lower.
    require(base.grade < std::min<int>(avatar.topGrade, kSynthesisCosts.size()), "the cards can rise no further");
    require(std::min(base.experience, material.experience) >= avatar.fullExperience(base.grade),
            "the cards are not full");
}

Card fuse(Game& game, Player player, const Card& base, const Card& material) {
    const int equipped = player.equippedCard().id;
    const Card fused = player.addCard(mintCard(game, base.avatar, base.grade + 1));
    // The new card is equipped before the old ones go, so that a removed card is not left
    // equipped.
    if (equipped == base.id || equipped == material.id) player.equip(fused);
    player.removeCard(base);
    player.removeCard(material);
    return fused;
}

Json::Value synthesise(Call& call) {
    Player player = call.player();
    Card base = player.card(call.fields.integer("first_idx"));
    Card material = player.card(call.fields.integer("last_idx"));
    const Avatar avatar = call.content.avatar(base.avatar);
    requireFusible(avatar, base, material);
    // Paid before the chance is taken, so a failure costs as much as a success.
    player.pay(Currency::Form, call.content.integer(kSynthesisCosts.at(base.grade)));
    player.closeRoll();

    const bool success = call.game.chance(avatar.synthesisPercent);
    Json::Value reply = object({
        {"success", success},
        {"first_idx", base.id},
        {"last_idx", material.id},
        {"form", player.balance(Currency::Form)},
    });
    if (success) {
        reply["avatar"] = fuse(call.game, player, base, material).toJson(call.content);
    } else {
        // Both cards survive a failure with half of the base's experience, rounded down: 101
        // leaves 50 on each.
        base.experience /= 2;
        material.experience = base.experience;
        player.saveCard(base);
        player.saveCard(material);
    }
    return reply;
}

}  // namespace

Commands avatarCommands() {
    return {
        {"AvatarList", catalogue}, {"AvatarPlugin", plugins}, {"AvatarInven", inventory},    {"AvatarChange", equip},
        {"AvatarBuyList", roll},   {"AvatarBuy", pick},       {"AvatarUpgrade", synthesise},
    };
}

}  // namespace server
