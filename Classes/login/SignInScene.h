#pragma once

#include <list>
#include <memory>

#include "network/NetworkDelegate.h"
#include "platform/net/Downloader.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextField.h"

namespace orbit {

/// What the title and the login scene share: the backdrop, the loading indicator, and the way from an accepted login
/// to music selection (notice pictures, song list, avatar catalogue).
class CSignInScene : public Scene, public CNetworkDelegate {
public:
    bool init() override;

    void OnSongsListSuccess(std::vector<sSongInfo> songs) override;
    void OnAvatarListSuccess(std::vector<sAvatar> avatars) override;
    void OnAvatarListFaild() override;

    /// Puts a new drifting square in the place of one that has faded.
    static void OnResetBackRect(Node* layer, Node* square);

    virtual void goMusicSelect();

protected:
    static constexpr char kLogoName[] = "LogoLayer";
    static constexpr int kLogoZ = 1;

    explicit CSignInScene(std::string name);

    void startHandOver(const std::vector<sNotice>& notices);

    Node* showLoadingIndicator(int z);
    void removeLoadingIndicator();
    bool isLoading() const;

    /// For a wait that will never end: a button that starts over from the title.
    void offerRetry();
    void withdrawRetry();

    static void registerDevice();
    static void showBlockedMessage();
    static void showConnectError();

private:
    void fetchNextNotice();

    std::unique_ptr<Downloader> m_pNoticeDownloader = std::make_unique<Downloader>();
    std::list<sNotice> m_listNotice;  ///< those still to fetch
};

/// Whether the device's language code contains `code`.
bool isLocatedIn(std::string_view code);

}  // namespace orbit
