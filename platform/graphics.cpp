#include "platform/graphics.h"

#include "platform/picture_data.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The bitmaps alive, for announcing their changes whenever the event loop comes round: before it
// waits (after the handlers of the events it has just delivered), and when asked to process events.
class LiveBitmaps
{
public:
    static LiveBitmaps& instance()
    {
        static LiveBitmaps bitmaps;
        return bitmaps;
    }

    void add(TBitmap* bitmap)
    {
        if (!announcing_) {
            if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
                QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &TBitmap::announceChanges);
                QObject::connect(loop, &QAbstractEventDispatcher::awake, &TBitmap::announceChanges);
                announcing_ = true;
            }
        }
        bitmaps_.push_back(bitmap);
    }

    void remove(TBitmap* bitmap) { std::erase(bitmaps_, bitmap); }

    const std::vector<TBitmap*>& all() const noexcept { return bitmaps_; }

private:
    std::vector<TBitmap*> bitmaps_;
    bool announcing_ = false;
};

} // namespace

TBitmap::TBitmap()
{
    LiveBitmaps::instance().add(this);
}

TBitmap::~TBitmap()
{
    LiveBitmaps::instance().remove(this);
}

void TBitmap::assign(pictures::Picture picture)
{
    picture_ = std::move(picture);
    pixels_ = picture_.pixels().data();
    width_ = static_cast<std::size_t>(picture_.width());
    height_ = static_cast<std::size_t>(picture_.height());
    writableHeight_ = 0;
    writesLeftAnnounced_ = writesLeft_;
    emit changed();
}

void TBitmap::announceChanges()
{
    // By index: a viewer's slot may create a bitmap.
    const std::vector<TBitmap*>& bitmaps = LiveBitmaps::instance().all();
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        bitmaps[i]->announceChange();
    }
}

void TBitmap::announceChange()
{
    if (writesLeft_ != writesLeftAnnounced_) {
        writesLeftAnnounced_ = writesLeft_;
        // The next write counts again, and so marks the bitmap changed again.
        writableHeight_ = 0;
        emit changed();
    }
}

void TBitmap::refuseWrite() const
{
    throw std::runtime_error(*writeFault_);
}

void TPicture::loadData(std::span<const std::uint8_t> data)
{
    Bitmap->assign(platform::decodePictureData(data));
}

void TPicture::loadEmbeddedFile(std::string_view name)
{
    Bitmap->assign(platform::decodeEmbeddedBmp(name));
}
