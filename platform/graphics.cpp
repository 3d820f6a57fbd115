#include "platform/graphics.h"

#include "platform/picture_data.h"

void TBitmap::assign(pictures::Picture picture)
{
    picture_ = std::move(picture);
    emit changed();
    changed_ = false;
}

void TBitmap::announceChange()
{
    if (changed_) {
        emit changed();
        changed_ = false;
    }
}

QByteArray TPicture::Data() const
{
    const std::vector<std::uint8_t> data = platform::encodePictureData(Bitmap->picture());
    return {reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())};
}

void TPicture::loadData(const QByteArray& data)
{
    Bitmap->assign(platform::decodePictureData(
        {reinterpret_cast<const std::uint8_t*>(data.data()), static_cast<std::size_t>(data.size())}));
    embeddedFile_.clear();
}

void TPicture::loadEmbeddedFile(const QString& name)
{
    // Viewed, not copied into a std::string: Qt would build that in libstdc++'s own code, whose pages
    // nothing else at start-up touches (64 KiB more resident memory).
    const QByteArray utf8 = name.toUtf8();
    Bitmap->assign(platform::decodeEmbeddedBmp({utf8.constData(), static_cast<std::size_t>(utf8.size())}));
    embeddedFile_ = name;
}
