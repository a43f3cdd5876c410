/*
 * Loads pictures and keeps them by file name. Blocking and asynchronous loads share one path:
 * uncached() picks the files still needed, decodeAll() decodes them on several threads, and
 * store() puts them on surfaces. Only the decoding may leave the main thread; the cache has no
 * lock, so nothing that runs on a decoder thread may touch it.
 */
#include "platform/render/Texture.h"

#include <atomic>
#include <map>
#include <thread>
#include <utility>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"

namespace orbit::textures {
namespace {

constexpr int kPageSide = 2048;
// Both limits must hold: 640 by 100 is 64000 pixels and shares a page, while 300 by 300 is 90000
// and does not.
constexpr int kLargestSharedSide = 640, kLargestSharedArea = 256 * 256;
constexpr size_t kDecoderThreads = 4;
constexpr size_t kSparePixels = 6 << 20;

struct Decoded {
    Size size;
    Rect inked;
    Image image;
};

struct Request {
    std::string file;
    std::function<void(TexturePtr)> done;
};

struct Entry {
    TexturePtr texture;
    size_t lastUse = 0;
};

// `white` is made from `atlas` and so must be declared after it. `decoding` stays true from the
// first asynchronous request until the queue is found empty.
struct Cache {
    Atlas atlas{kPageSide};
    Region white = atlas.add(Image::blank(2, 2, kWhite));
    std::map<std::string, Entry> loaded;
    size_t uses = 0;
    std::vector<Request> waiting;
    bool decoding = false;
};

// Never destroyed: at exit the GL context is gone.
Cache& cache() {
    static auto* const instance = new Cache;
    return *instance;
}

std::optional<Decoded> decode(const std::string& file) {
    const auto bytes = files::readAsset(file);
    if (!bytes) return std::nullopt;
    auto image = Image::decode(*bytes);
    if (!image) {
        logLine("malformed picture: %s", file.c_str());
        return std::nullopt;
    }
    const PixelRect ink = image->inkedArea();
    const float d = image->density;
    const bool whole = ink.width == image->width && ink.height == image->height;
    // At density 2, a 200 by 100 image inked from (20, 10) over 100 by 60 has the size 100 by 50
    // and the inked part (10, 5, 50, 30).
    return Decoded{{image->width / d, image->height / d},
                   {ink.x / d, ink.y / d, ink.width / d, ink.height / d},
                   whole ? std::move(*image) : image->cut(ink)};
}

// Results keep the order of the files. The counter gives each index to one thread, and the caller
// works too, so a single file starts no thread.
std::vector<std::optional<Decoded>> decodeAll(const std::vector<std::string>& files) {
    std::vector<std::optional<Decoded>> pictures(files.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++) pictures[i] = decode(files[i]);
    };
    std::vector<std::jthread> others;
    for (size_t i = 1; i < std::min(kDecoderThreads, files.size()); ++i) others.emplace_back(work);
    work();
    // Joins the threads: they must have written their results before `pictures` is returned.
    others.clear();
    return pictures;
}

TexturePtr cached(const std::string& file) {
    const auto found = cache().loaded.find(file);
    if (found == cache().loaded.end()) return nullptr;
    found->second.lastUse = ++cache().uses;
    return found->second.texture;
}

std::vector<std::string> uncached(std::vector<std::string> files) {
    std::ranges::sort(files);
    files.erase(std::unique(files.begin(), files.end()), files.end());
    std::erase_if(files, [](const std::string& file) { return cached(file) != nullptr; });
    return files;
}

void store(const std::vector<std::string>& files, std::vector<std::optional<Decoded>> pictures) {
    for (size_t i = 0; i < files.size(); ++i) {
        // A blocking load may have stored the same file while this one was being decoded. The
        // first texture stays, as others may hold it.
        if (!pictures[i] || cached(files[i])) continue;
        auto& [size, inked, image] = *pictures[i];
        const bool small = std::max(image.width, image.height) <= kLargestSharedSide &&
                           image.width * image.height <= kLargestSharedArea;
        Region region = small ? cache().atlas.add(image) : ownSurface(std::move(image));
        cache().loaded[files[i]].texture = std::make_shared<Texture>(Texture{files[i], size, inked, std::move(region)});
    }
}

/// One thread at a time decodes everything that was asked for when it started.
void decodeWaiting() {
    auto requests = std::make_shared<std::vector<Request>>(std::exchange(cache().waiting, {}));
    cache().decoding = !requests->empty();
    if (requests->empty()) return;

    std::vector<std::string> files;
    for (const Request& request : *requests) files.push_back(request.file);
    // uncached() runs here, on the main thread, while the closure is built. decodeAll() below runs
    // on the new thread, while the closure to post is built, and the body of that closure runs on
    // the main thread again.
    std::thread([flight = InFlight(), requests = std::move(requests), files = uncached(std::move(files))]() mutable {
        mainThread::post([requests = std::move(requests), files, pictures = decodeAll(files)]() mutable {
            store(files, std::move(pictures));
            // A callback may call loadAsync(): `decoding` is still true, so the request just
            // queues, and the call below picks it up.
            for (const Request& request : *requests) request.done(cached(request.file));
            decodeWaiting();
        });
    }).detach();
}

}  // namespace

TexturePtr load(const std::string& file) {
    if (TexturePtr texture = cached(file)) return texture;
    loadAll({file});
    return cached(file);
}

void loadAll(const std::vector<std::string>& files) {
    const std::vector<std::string> needed = uncached(files);
    store(needed, decodeAll(needed));
}

void loadAsync(const std::string& file, std::function<void(TexturePtr)> done) {
    cache().waiting.push_back({file, std::move(done)});
    if (!std::exchange(cache().decoding, true)) mainThread::post(decodeWaiting);
}

// A use count of 1 means that the cache alone holds the texture. The map runs from the latest use
// back, and dropped textures count in the sum too: after 4 and 3 million pixels it passes the
// limit, so the second goes and so do all older ones. Pictures on atlas pages stay, since dropping
// one would not free its page.
void dropUnused() {
    std::multimap<size_t, TexturePtr, std::greater<>> unused;
    for (const auto& [file, entry] : cache().loaded) {
        const bool droppable = entry.texture.use_count() == 1 && !entry.texture->region.surface->shared;
        if (droppable) unused.emplace(entry.lastUse, entry.texture);
    }
    size_t pixels = 0;
    for (const auto& [lastUse, texture] : unused) {
        pixels += static_cast<size_t>(texture->region.pixels.width) * texture->region.pixels.height;
        if (pixels > kSparePixels) cache().loaded.erase(texture->name);
    }
}

const Region& white() { return cache().white; }

}  // namespace orbit::textures
