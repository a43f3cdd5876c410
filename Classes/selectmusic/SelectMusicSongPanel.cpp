// The panel beside the list, and its texts about the song.

#include <cmath>

#include "platform/scene/Sprite.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

// Builds the panel that describes the selected song, empties it, and writes its title, genre,
// artist and BPM. Short texts go through showSongText, which can swap a live text for a picture of
// it when options().optimize is set. Titles go through showSongTitle and stay live, because they
// may scroll. Both ways share the same title label, so each has to undo what the other left
// visible.
constexpr auto kTitle = "SongNode/TitlePanel/Title";
constexpr float kTitleSpeed = 70;
constexpr int kSpriteZ = 10;
// Stands in for the size of a text without width, so that an empty string still gives a texture
// with an area.
constexpr Size kEmptySpriteSize{16, 16};

/// What only a chosen chart has to show.
constexpr std::array kChartViews{"LockNode",     "ZDlock",           "LevelNode",      "ScoreNode",
                                 "SongNode/BPM", "SongNode/BPMText", "favorite_button"};

}  // namespace

// The scroll view must exist already; init makes sure of it by stopping when buildUiLayer fails.
void CSelectMusicScene::buildSongPanel() {
    Node* panel = scrollView()->addChild(loadLayout("song_infonode_new.csb"), 1, "SongInfoNode");
    if (!panel) return;
    panel->setPosition(kPanelPosition);
    setCaptions(panel, {{"ScoreNode/RankNode/global", 54},
                        {"ScoreNode/RankNode/season", 55},
                        {"ScoreNode/RankNode/rivals", 56},
                        {"ScoreNode/RankNode/playcount", 57},
                        {"chart_title_label", 200},
                        {"ScoreNode/accuracy_label", 202},
                        {"ScoreNode/score_label", 203},
                        {"ScoreNode/NoDataText", 5109},
                        {"LevelNode/Firstexc_label", 5110},
                        {"LockNode/lock_label", 5111},
                        {"LockNode/unlock_form_button", 5112},
                        {"ZDlock/lock_label", 5111},
                        {"ZDlock/unlock_zd_button", 5113},
                        {"ZDlock/method_label", 5114},
                        {"LockNode/prerequisite_text", 5115},
                        {"EmptyNode/text", 5116}});
    onClick(panel, "favorite_button", this, &CSelectMusicScene::clickFavorit);
    if (auto* charts = nodeAt<ListView>(panel, "LevelNode/LevelListView")) {
        charts->onSelect(std::bind_front(&CSelectMusicScene::OnChartList, this));
    }

    // Layout nodes pass their opacity on, so the whole panel fades with its root.
    panel->runAction(fadeInAfter(0.4f));
    clearSongPanel();
    // clearSongPanel stops the title's scrolling but leaves its words, so the first prompt is
    // written separately.
    showSongText(kTitle, "TitleSprite", "Select Category");
}

void CSelectMusicScene::clearSongPanel() {
    Node* panel = songPanel();
    stopMarquee(nodeAt(panel, kTitle), "SubTitle");
    showSongText("SongNode/Genre", "GenreSprite", "");
    showSongText("SongNode/Artist", "ArtistSprite", "");
    showSongText("SongNode/BPMText", "BpmSprite", "");
    // This has to follow the showSongText calls: they make their text visible, and
    // "SongNode/BPMText" is among the views to be hidden.
    for (const char* view : kChartViews) orbit::setVisible(panel, view, false);
    orbit::setVisible(panel, "chart_title_label", false);
    orbit::setVisible(panel, "EmptyNode", true);
    if (Node* transition = nodeAt(panel, "unlock_node")) transition->removeAllChildren();
}

// A title that may scroll is always a live text.
void CSelectMusicScene::showSongTitle(const std::string& title) {
    Node* label = nodeAt(songPanel(), kTitle);
    if (!label) return;
    stopMarquee(label, "SubTitle");
    // The opening prompt may have left a snapshot in this holder, which would show along with the
    // live title.
    orbit::setVisible(label->parent(), "Title_Node", false);
    label->setText(title);
    label->setVisible(true);
    startMarquee(label, "SubTitle", kTitleSpeed);
}

// The holder of a text's snapshot stands beside it, and has its name followed by "_Node".
void CSelectMusicScene::showSongText(const std::string& path, const std::string& spriteName, const std::string& text) {
    orbit::setText(songPanel(), path, text);
    // An earlier snapshot may have hidden the text. When ChangeSprite makes no sprite, this line
    // is what keeps the words on screen. For "SongNode/Genre" the holder is "SongNode/Genre_Node".
    orbit::setVisible(songPanel(), path, true);
    ChangeSprite(nodeAt(songPanel(), path + "_Node"), nodeAt(songPanel(), path), spriteName);
}

Sprite* CSelectMusicScene::ChangeSprite(Node* holder, Node* text, const std::string& name) {
    if (!options().optimize || !holder || !text) return nullptr;
    // The text may be hidden from the last snapshot or partly faded, so it is made visible and
    // opaque before it is drawn into the texture.
    for (Node* node : {holder, text}) {
        node->setOpacity(255);
        node->setVisible(true);
    }
    // The old sprite goes first, so repeated changes under one name don't pile up in the holder.
    holder->removeChild(name);
    Sprite* sprite = holder->addChild(MakeSprite(text), kSpriteZ, name);
    // The text is hidden only if a sprite has taken its place; when the snapshot fails, it stays
    // in view.
    text->setVisible(!sprite);
    return sprite;
}

Sprite* CSelectMusicScene::MakeSprite(Node* text) {
    const Vec2 position = text->position(), anchor = text->anchor();
    const Size size = text->size().width > 0 ? text->size() : kEmptySpriteSize;
    // The text is moved to the origin with a zero anchor, so that it lies inside the texture, and
    // gets its own values back once it is drawn.
    text->setPosition({});
    text->setAnchor({});
    // Sizes are rounded up so that no edge is cut off: 40.2 by 17.5 gives a texture of 41 by 18.
    const TexturePtr snapshot = renderToTexture(*text, {std::ceil(size.width), std::ceil(size.height)});
    text->setPosition(position);
    text->setAnchor(anchor);

    Sprite* sprite = snapshot ? make<Sprite>(snapshot) : nullptr;
    // Anchored at the middle of its left edge, the sprite grows to the right with longer texts.
    if (sprite) sprite->setAnchor({0, 0.5f});
    return sprite;
}

}  // namespace orbit
