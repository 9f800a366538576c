/*
 * Checks that empty_container() takes the widgets out of a container, keeps its layout and accepts
 * a null container. The rows have to leave at once, while their deletion may wait for the event
 * loop; the tests run the posted deletions themselves and then look at what was destroyed.
 */
#include "utils/Objects.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class TestObjects : public QObject
{
    Q_OBJECT

private slots:
    void emptiesLastFirstAndKeepsTheLayout()
    {
        QWidget container;
        auto *layout = new QVBoxLayout(&container);
        QList<QPointer<QWidget>> rows;
        QStringList removed;
        for (int i = 0; i < 3; ++i) {
            auto *row = new QPushButton(QString::number(i), &container);
            layout->addWidget(row);
            // Each row reports its own destruction, so the list records the order of deletion,
            // which must be last to first.
            connect(row, &QObject::destroyed, this, [&removed, i] { removed.append(QString::number(i)); });
            rows.append(row);
        }
        Objects::empty_container(&container);
        // Checked before the posted deletions run: a caller may refill the container straight away
        // and must not find old rows in it.
        QVERIFY(container.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty());
        QCOMPARE(layout->count(), 0);
        QCOMPARE(container.layout(), layout);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(removed, (QStringList{"2", "1", "0"}));
        for (const auto &row : rows)
            QVERIFY(row.isNull());
    }

    void emptyContainerStaysEmpty()
    {
        QWidget container;
        Objects::empty_container(&container);
        Objects::empty_container(nullptr);
        QVERIFY(container.children().isEmpty());
    }

    // A row's own click handler may rebuild the list that holds it.
    void aRowMayEmptyItsOwnContainer()
    {
        QWidget container;
        auto *row = new QPushButton(QStringLiteral("x"), &container);
        connect(row, &QPushButton::clicked, &container, [&container] { Objects::empty_container(&container); });
        QPointer<QPushButton> guard(row);
        // The click handler empties the container while the button is still emitting its signal.
        // Deleting the button on the spot would destroy the sender in the middle of click(), so it
        // may go only in the flush below.
        row->click();
        QVERIFY(container.findChildren<QWidget *>().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }
};

QTEST_MAIN(TestObjects)
#include "tst_objects.moc"
