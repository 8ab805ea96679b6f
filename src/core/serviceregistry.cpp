#include "serviceregistry.h"

#include <QtGlobal>

ServiceRegistry &ServiceRegistry::instance()
{
    static ServiceRegistry registry;
    return registry;
}

void ServiceRegistry::reset()
{
    // Instances may reach into the registry while they are destroyed; move them out first.
    auto entries = std::move(m_entries);
    m_entries.clear();
    entries.clear();
}

std::shared_ptr<void> ServiceRegistry::resolve(std::type_index type, const char *name)
{
    auto it = m_entries.find(type);
    if (it == m_entries.end())
        qFatal("Service %s was used but never registered", name);
    if (it->second.instance)
        return it->second.instance;
    if (!it->second.factory)
        qFatal("Service %s has no factory", name);
    if (it->second.creating)
        qFatal("Service %s depends on itself", name);
    it->second.creating = true;
    // The factory may resolve other services and so rehash the map: look the entry up again.
    std::shared_ptr<void> made = it->second.factory();
    Entry &entry = m_entries[type];
    entry.creating = false;
    entry.instance = made;
    return made;
}
