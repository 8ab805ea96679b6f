/*
 * Tests LanguageListModel, a list model of the 22 languages in dialog order with name, code and
 * selected roles. selectCode picks an entry by stored code. setSelectedIndex moves the selection
 * and emits dataChanged for the old and the new row. openingTopIndex gives the row to scroll to
 * when the list opens. QAbstractItemModelTester checks the model's consistency throughout.
 */
#include "l10n/languagelistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TestLanguageListModel : public QObject
{
    Q_OBJECT
private slots:
    void listsTheLanguagesInDialogOrder()
    {
        LanguageListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 22);
        // Each name is written in its own language, and the Brazil entry is named Brasil.
        QCOMPARE(model.data(model.index(0), LanguageListModel::NameRole).toString(),
                 QString("العربية"));
        QCOMPARE(model.codeAt(3), QString("pt_BR"));
        QCOMPARE(model.data(model.index(3), LanguageListModel::NameRole).toString(),
                 QString("Brasil"));
        QCOMPARE(model.data(model.index(21), LanguageListModel::CodeRole).toString(),
                 QString("hr"));
        // Row 22 is past the end, and codeAt returns an empty string for it.
        QCOMPARE(model.codeAt(22), QString());
    }

    void selectsTheStoredCode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("topIndex");
        // -1 means no scrolling. Rows 0 to 5 show without it, and from row 6 the top is three rows
        // above the selection, so row 9 opens at 6 and row 21 at 18.
        QTest::newRow("nothing stored") << "" << -1 << -1;
        QTest::newRow("unknown code") << "ru" << -1 << -1;
        QTest::newRow("first entry") << "ar" << 0 << -1;
        QTest::newRow("stored lower-case Brazil") << "pt_br" << 3 << -1;
        QTest::newRow("letter case differs") << "PT_BR" << 3 << -1;
        QTest::newRow("last without scrolling") << "tr" << 5 << -1;
        QTest::newRow("first that scrolls") << "de" << 6 << 3;
        QTest::newRow("Greek") << "el" << 9 << 6;
        QTest::newRow("last entry") << "hr" << 21 << 18;
    }

    void selectsTheStoredCode()
    {
        QFETCH(QString, stored);
        QFETCH(int, selected);
        QFETCH(int, topIndex);
        LanguageListModel model;
        model.selectCode(stored);
        QCOMPARE(model.selectedIndex(), selected);
        QCOMPARE(model.openingTopIndex(), topIndex);
        // With nothing selected, the index is -1 and codeAt(-1) gives an empty string, matching
        // selectedCode.
        QCOMPARE(model.selectedCode(), model.codeAt(selected));
        // At most one row, the selected one, reports SelectedRole as true.
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.data(model.index(row), LanguageListModel::SelectedRole).toBool(),
                     row == selected);
    }

    void changingTheSelectionUpdatesBothEntries()
    {
        LanguageListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.selectCode("fr");
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy selection(&model, &LanguageListModel::selectedIndexChanged);
        // fr is at row 1 and en at row 7. The move emits dataChanged for the old row first, then
        // the new one, and selectedIndexChanged once.
        model.setSelectedIndex(7);
        QCOMPARE(selection.size(), 1);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 7);
        QCOMPARE(model.selectedCode(), QString("en"));
        // Setting the current index again emits no selection signal.
        model.setSelectedIndex(7);
        QCOMPARE(selection.size(), 1);
        // An out-of-range index clears the selection rather than being ignored.
        model.setSelectedIndex(40);
        QCOMPARE(model.selectedIndex(), -1);
        QCOMPARE(model.selectedCode(), QString());
    }
};

QTEST_GUILESS_MAIN(TestLanguageListModel)
#include "tst_languagelistmodel.moc"
