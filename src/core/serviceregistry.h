#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

// One lazily created instance per service type. Factories are registered at start-up by the
// layer that knows how to build a service; the instance is made on first use and lives until
// the registry is reset (end of process, or between tests).
class ServiceRegistry
{
public:
    static ServiceRegistry &instance();

    template<typename T>
    void registerFactory(std::function<std::shared_ptr<T>()> factory)
    {
        Entry &entry = m_entries[std::type_index(typeid(T))];
        entry.instance.reset();
        entry.factory = [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); };
    }

    // Registers the default factory: T constructed with no arguments.
    template<typename T>
    void registerType()
    {
        registerFactory<T>([] { return std::make_shared<T>(); });
    }

    // Places a ready instance (used by tests and by services built outside the registry).
    template<typename T>
    void setInstance(std::shared_ptr<T> instance)
    {
        Entry &entry = m_entries[std::type_index(typeid(T))];
        entry.instance = std::move(instance);
    }

    template<typename T>
    bool isRegistered() const
    {
        auto it = m_entries.find(std::type_index(typeid(T)));
        return it != m_entries.end() && (it->second.instance || it->second.factory);
    }

    // The single instance of T; created on first use. Aborts when T was never registered,
    // which is a programming error caught by the first test that touches it.
    template<typename T>
    T &get()
    {
        return *std::static_pointer_cast<T>(resolve(std::type_index(typeid(T)), typeid(T).name()));
    }

    template<typename T>
    std::shared_ptr<T> shared()
    {
        return std::static_pointer_cast<T>(resolve(std::type_index(typeid(T)), typeid(T).name()));
    }

    // Drops every instance and factory.
    void reset();

private:
    struct Entry
    {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
        bool creating = false;
    };

    std::shared_ptr<void> resolve(std::type_index type, const char *name);

    std::unordered_map<std::type_index, Entry> m_entries;
};

template<typename T>
T &service()
{
    return ServiceRegistry::instance().get<T>();
}
