/*
 * Fills a player's card on the loading panel and switches it between its loading and loaded looks.
 * present writes the texts, tier and chart badges and sets the loading look before it makes the
 * pane visible and starts its frames; showProgress and showLoaded then change single parts of it.
 * The avatar is not part of present and has to be set through showAvatar.
 */
#include "selectmusic/PlayerPane.h"

#include "foundation/ChartBadges.h"
#include "foundation/Screen.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"
#include "repository/Tiers.h"

namespace orbit::playerPane {
namespace {

void showSong(Node* card, const sSongInfo& song) {
    setText(card, "genre", song.genre);
    setText(card, "artist", song.artist);
    if (Node* title = nodeAt(card, "songtitle_panel/songtitle")) {
        // The old marquee ends before the text changes and a new one starts after it, so the
        // scroll belongs to the new title.
        stopMarquee(title, "TitleSub", {0, title->position().y});
        title->setText(song.name);
        startMarquee(title, "TitleSub");
    }
}

void showChart(Node* card, const sChartInfo& chart) {
    Node* badge = nodeAt(card, "difficulty_node");
    showDifficultyBadge(nodeAt(badge, "badge_sprite"), chart.levelname);
    showLevelBadge(nodeAt(badge, "level_sprite"), chart.level);
    setText(card, "bpm", std::to_string(chart.bpm));
}

}  // namespace

void showAvatar(Node* pane, const AvatarUnit& avatar) {
    Node* holder = nodeAt(pane, "me_pane/me_chara_node");
    if (!holder) return;
    holder->removeAllChildren();
    // The former picture is already gone here, so an avatar whose file is not on disk leaves the
    // holder empty.
    if (files::exists(avatar.getFileNameLarge())) holder->addChild(make<Sprite>(avatar.getFileNameLarge()));
}

void present(Node* pane, const std::string& layout, const Player& player, const sSongInfo& song,
             const sChartInfo& chart) {
    Node* card = nodeAt(pane, "me_pane");
    const Tier tier = tierOf(player.first_rp);
    setText(card, "me_name", player.nick);
    // A negative rp is shown as 0, but the caption needs the raw value: -1 gives "0" beside a
    // plain "Gold", without the sub-step.
    setText(card, "rp", std::to_string(std::max(player.rp, 0)));
    setText(card, "rank", tier.caption(player.rp, player.captionRating));
    showTier(nodeAt(card, "rank_node"), tier.name);
    showSong(card, song);
    showChart(card, chart);
    showLoaded(pane, false);
    setVisible(pane, "", true);
    playFrames(pane, layout);
}

void showProgress(Node* pane, float percent) {
    setPercent(pane, "me_pane/load_progress", percent);
    setText(pane, "me_pane/progress_percent", format("%.0f%%", percent));
}

void showLoaded(Node* pane, bool loaded) {
    Node* card = nodeAt(pane, "me_pane");
    for (const char* name : {"nametag_idle", "load_progress", "progress_percent"}) setVisible(card, name, !loaded);
    for (const char* name : {"nametag_complete", "load_complete", "text_complete"}) setVisible(card, name, loaded);
}

}  // namespace orbit::playerPane
