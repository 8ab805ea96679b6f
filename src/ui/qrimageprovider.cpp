/*
 * Turns text into a QR code image: encode runs libqrencode in 8-bit mode at medium error
 * correction and paints one pixel per module inside a white border. requestImage percent-decodes
 * the image id, encodes it and then enlarges the result by a whole-number factor.
 */
#include "qrimageprovider.h"

#include <QPainter>
#include <QUrl>
#include <qrencode.h>

QImage QrImageProvider::encode(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QRcode *code = QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M);
    if (!code)
        return {};
    const int quiet = 4;
    const int side = code->width + 2 * quiet;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit of each libqrencode module byte marks a dark module; the other
            // bits hold encoder flags.
            if (code->data[y * code->width + x] & 1)
                image.setPixel(x + quiet, y + quiet, qRgb(0, 0, 0));
        }
    }
    QRcode_free(code);
    return image;
}

QImage QrImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image = encode(QUrl::fromPercentEncoding(id.toUtf8()));
    if (image.isNull())
        return image;
    // For example, a 37-pixel image with a requested width of 300 gives factor 8, so the result is
    // 296 pixels; a request narrower than the image keeps factor 1.
    if (requestedSize.isValid() && requestedSize.width() > 0) {
        // Scale by whole modules so the code stays sharp.
        const int factor = qMax(1, requestedSize.width() / image.width());
        image = image.scaled(image.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    if (size)
        *size = image.size();
    return image;
}
