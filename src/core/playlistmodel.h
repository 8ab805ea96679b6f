#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// One playlist of the device as the back end delivers it: an IPTV panel address or an M3U
// address. Records are shared (PlayListPtr) and compared by identity in the playlist state.
struct PlayListModel
{
    QString id;
    QString url;
    QString title;
    bool isProtected = false;

    // The text form of a JSON value: texts as they are, whole numbers without a fraction,
    // flags as "true"/"false"; null and absent give nothing.
    static std::optional<QString> textForm(const QJsonValue &value)
    {
        switch (value.type()) {
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Double: {
            const double number = value.toDouble();
            if (number == double(qint64(number)))
                return QString::number(qint64(number));
            return QString::number(number, 'g', 17);
        }
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Array:
            return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
        case QJsonValue::Object:
            return QString::fromUtf8(
                    QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            break;
        }
        return std::nullopt;
    }

    // A playlist object of the back end; nothing when it is not an object or has no text "url".
    static std::optional<PlayListModel> fromJson(const QJsonValue &value)
    {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const QJsonValue url = object.value(QLatin1String("url"));
        if (!url.isString())
            return std::nullopt;
        PlayListModel model;
        model.id = textForm(object.value(QLatin1String("id"))).value_or(QStringLiteral("null"));
        model.url = url.toString();
        model.title = textForm(object.value(QLatin1String("name"))).value_or(QString());
        if (model.title.isEmpty())
            model.title = QStringLiteral("Unknown");
        model.isProtected
                = textForm(object.value(QLatin1String("is_protected"))) == QStringLiteral("1");
        return model;
    }

    // A list of playlist objects; one unusable element (or a non-list) rejects the whole list.
    static std::optional<QList<std::shared_ptr<const PlayListModel>>>
    listFromJson(const QJsonValue &value)
    {
        if (!value.isArray())
            return std::nullopt;
        QList<std::shared_ptr<const PlayListModel>> list;
        const QJsonArray array = value.toArray();
        list.reserve(array.size());
        for (const QJsonValue &element : array) {
            std::optional<PlayListModel> model = fromJson(element);
            if (!model)
                return std::nullopt;
            list.append(std::make_shared<const PlayListModel>(std::move(*model)));
        }
        return list;
    }
};

using PlayListPtr = std::shared_ptr<const PlayListModel>;
