/*
 * Runs a file download and mirrors its progress on an optional loading bar. init() must come
 * before startLoading, since it installs the downloader's callbacks; these hand the bar updates
 * and the ending to actions on this node.
 */
#include "audio/OggLoader.h"

namespace orbit {
namespace {

constexpr float kBlinkSeconds = 0.4f;
constexpr int kBlinks = 4;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

bool COggLoader::init() {
    m_downloader.onTaskProgress = [this](const DownloadTask&, std::int64_t, std::int64_t total, std::int64_t expected) {
        // With an unknown size the last percentage stays. 50 of 200 bytes give 25.
        if (expected > 0) m_percent = static_cast<float>(total) / static_cast<float>(expected) * 100;
        runAction(act::call([this] { updateLoadingBar(); }));
    };
    m_downloader.onFileTaskSuccess = [this](const DownloadTask&) { runAction(act::call([this] { endLoading(); })); };
    return true;
}

void COggLoader::startLoading(const std::string& url, const std::string& path, const std::string& identifier) {
    if (m_bar) {
        m_bar->setVisible(true);
        // The previous endLoading faded the bar out.
        m_bar->setOpacity(255);
    }
    m_downloading = true;
    m_downloader.createDownloadFileTask(url, path, identifier);
}

void COggLoader::updateLoadingBar() {
    if (m_bar) m_bar->setPercent(m_percent);
}

void COggLoader::endLoading() {
    if (m_bar) m_bar->runAction(act::sequence({act::blink(kBlinkSeconds, kBlinks), act::fadeOut(kFadeSeconds)}));
    // Cleared before the callback, which may therefore start the next download.
    m_downloading = false;
    if (m_onEnd) m_onEnd(this);
}

}  // namespace orbit
