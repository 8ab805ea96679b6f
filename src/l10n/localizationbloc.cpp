/*
 * Turns a language choice into a lower-case code, for example "  PT_BR " into "pt_br". It then
 * updates the process-wide value, stores the code and publishes the state in two steps, SELECT and
 * then SELECTED.
 */
#include "localizationbloc.h"

#include "core/processvalues.h"
#include "storage/storagerepository.h"

LocalizationBloc::LocalizationBloc(StorageRepository &storage, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
{ }

void LocalizationBloc::add(const SelectLanguage &event)
{
    const QString code = event.code.trimmed().toLower();
    // Passing through SELECT makes the later SELECTED state differ, so choosing the same code
    // again still emits SELECTED.
    emitState(m_state.copyWith(LocalizationState::SELECT));
    processValues().currentLanguageCode = code;
    m_storage.saveCoreData(QStringLiteral("language-code"), code);
    emitState(m_state.copyWith(LocalizationState::SELECTED, code));
}

void LocalizationBloc::emitState(const LocalizationState &state)
{
    // An equal state emits nothing.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}
