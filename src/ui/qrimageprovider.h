#pragma once

#include <QQuickImageProvider>

// "image://qr/<percent-encoded text>": the QR code of the text, black on white.
class QrImageProvider : public QQuickImageProvider
{
public:
    QrImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) { }
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The code as an image with one pixel per module and a quiet zone of four modules.
    static QImage encode(const QString &text);
};
