#pragma once

#include "localizationstate.h"

#include <QObject>

class StorageRepository;

// The event that chooses the interface language.
struct SelectLanguage
{
    QString code;
};

// Holds the interface language chosen in this run. Choosing one stores it under the core key
// "language-code" and keeps the process-wide currentLanguageCode in step; the interface rebuilds
// its texts when the state reaches SELECTED.
class LocalizationBloc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LocalizationState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY stateChanged)
public:
    explicit LocalizationBloc(StorageRepository &storage, QObject *parent = nullptr);

    const LocalizationState &state() const { return m_state; }
    QString selectedCode() const { return m_state.selectedCode; }

    void add(const SelectLanguage &event);
    Q_INVOKABLE void selectLanguage(const QString &code) { add(SelectLanguage {code}); }

signals:
    void stateChanged(const LocalizationState &state);

private:
    void emitState(const LocalizationState &state);

    StorageRepository &m_storage;
    LocalizationState m_state;
};
