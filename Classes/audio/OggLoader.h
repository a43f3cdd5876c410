#pragma once

#include <functional>
#include <string>

#include "platform/net/Downloader.h"
#include "platform/ui/Controls.h"

namespace orbit {

/// Downloads one song file and shows how far it is on a loading bar. After an error it stays "downloading".
class COggLoader : public Node {
public:
    using EndCallback = std::function<void(COggLoader*)>;

    /// The bar and the callback may be null.
    explicit COggLoader(LoadingBar* bar, EndCallback onEnd = nullptr) : m_bar(bar), m_onEnd(std::move(onEnd)) {}
    bool init() override;

    void startLoading(const std::string& url, const std::string& path, const std::string& identifier);
    void updateLoadingBar();
    void endLoading();
    bool isDownloading() const { return m_downloading; }

private:
    Ref<LoadingBar> m_bar;
    float m_percent = 0;
    Downloader m_downloader;
    bool m_downloading = false;
    EndCallback m_onEnd;
};

}  // namespace orbit
