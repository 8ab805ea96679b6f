#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <optional>

// The language state: which language was chosen in this run. Immutable; changes make a copy.
class LocalizationState
{
    Q_GADGET
    Q_PROPERTY(LocalizationProcessStatus status MEMBER status CONSTANT)
    Q_PROPERTY(QString selectedCode MEMBER selectedCode CONSTANT)
public:
    enum LocalizationProcessStatus { INIT, SELECT, SELECTED };
    Q_ENUM(LocalizationProcessStatus)

    LocalizationProcessStatus status = INIT;
    // Lower-case code chosen in this run ("de", "pt_br"); empty until a language is chosen.
    QString selectedCode;

    LocalizationState copyWith(std::optional<LocalizationProcessStatus> newStatus,
                               std::optional<QString> newSelectedCode = std::nullopt) const
    {
        LocalizationState copy = *this;
        if (newStatus)
            copy.status = *newStatus;
        if (newSelectedCode)
            copy.selectedCode = *newSelectedCode;
        return copy;
    }

    friend bool operator==(const LocalizationState &, const LocalizationState &) = default;
};

Q_DECLARE_METATYPE(LocalizationState)
