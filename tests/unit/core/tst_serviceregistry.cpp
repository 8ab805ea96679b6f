/*
 * Tests ServiceRegistry, a process-wide registry that creates each registered type on its first
 * get and returns that same instance afterwards. init resets both the registry and Counter's
 * static creation count before every test function, because both outlive a single test.
 */
#include "core/serviceregistry.h"

#include <QTest>

namespace {
struct Counter
{
    static inline int made = 0;
    Counter() { ++made; }
};
struct NeedsCounter
{
    Counter *counter;
    // Its dependency is fetched through the global service helper during construction, so the
    // registry builds Counter while it is still building NeedsCounter.
    NeedsCounter() : counter(&service<Counter>()) { }
};
} // namespace

class TestServiceRegistry : public QObject
{
    Q_OBJECT
private slots:
    void init() { ServiceRegistry::instance().reset(); Counter::made = 0; }

    void createsOneInstanceLazily()
    {
        ServiceRegistry &registry = ServiceRegistry::instance();
        registry.registerType<Counter>();
        QCOMPARE(Counter::made, 0);
        Counter *first = &registry.get<Counter>();
        QCOMPARE(&registry.get<Counter>(), first);
        QCOMPARE(Counter::made, 1);
    }

    void dependenciesComeFromTheRegistry()
    {
        ServiceRegistry &registry = ServiceRegistry::instance();
        // NeedsCounter is registered before Counter and still finds it, so registration order does
        // not matter as long as both come before get.
        registry.registerType<NeedsCounter>();
        registry.registerType<Counter>();
        NeedsCounter &needs = registry.get<NeedsCounter>();
        QCOMPARE(needs.counter, &registry.get<Counter>());
        QCOMPARE(Counter::made, 1);
    }
};

QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "tst_serviceregistry.moc"
