#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class DatePicker;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The player form of the squad editor, in two modes: "new" (a player joins the squad from a chosen
// day, today unless the coach picks another in the date picker) and "mod" (a player's data is
// changed; the patch covers the day, which only an insert uses). It covers the whole stage while
// open. A valid OK takes it off the screen and hands its mode to the callback; the editor then
// reads the fields. The editor makes it at the first insert or modify of a visit and reuses it.
class UpinsertGiocGui : public QWidget
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &mode)>;

    static inline const QString MODE_NEW = QStringLiteral("new");
    static inline const QString MODE_MOD = QStringLiteral("mod");
    // Years of birth offered: from this many years before the current one...
    static constexpr int ANNI_DA = 5;
    // ...back to this many, latest first.
    static constexpr int ANNI_A = 49;
    static constexpr int CARD_WIDTH = 820;

    static const QStringList &RUOLI();
    // The years offered in the year of that day: 45 years, latest first.
    static QList<int> anniOfferti(const QDate &oggi);

    explicit UpinsertGiocGui(const Callback &callback, QWidget *parent = nullptr);

    // Puts the form over the whole container, above everything in it.
    void apri(QWidget *container);
    void chiudi();

    // New player: texts emptied, the day back to today; year and role keep their last choice.
    void prepare_insert();
    // The row's player: its texts, its year and its role chosen. A year the list does not offer
    // (the list follows the calendar) is added to it, so that confirming keeps the stored year.
    void prepare_mod(const QVariantMap &row);

    QString getMode() const { return m_mode; }
    QString getNome() const;
    QString getCognome() const;
    QString getTelefono() const;
    QString getRuolo() const;
    // The chosen year of birth.
    int getData() const;
    // The day from which a new player takes part, at 00:00.
    QDateTime getInsertFrom() const { return m_insertFrom; }
    bool isValid() const;

    // The look of the patch: 1 in insert mode, 2 in modify mode.
    int toppaLook() const { return m_toppaLook; }

    DatePicker *datePicker() const;
    QWidget *trasparenza() const { return m_trasparenza; }

    QLineEdit *campoNome;
    QLineEdit *campoCognome;
    QLineEdit *campoTelefono;
    QComboBox *anni_cb;
    QComboBox *ruoli_cb;
    QPushButton *campoData;
    QPushButton *ok_btn;
    QPushButton *cancel_btn;
    QFrame *toppa_mc;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ok();
    void showDatePicker();
    void daySelected(const QString &datum);
    void setToppa(int look);
    void showInsertFrom(const QDate &day, const QString &text);
    // Adds the year to the list in its place, unless it is there already.
    void offriAnno(int anno);
    void place();

    Callback m_callback;
    QString m_mode = MODE_NEW;
    QDateTime m_insertFrom;
    int m_toppaLook = 1;

    QFrame *m_card;
    QLabel *m_titolo;
    QLabel *m_testo;
    QWidget *m_dataCaption;
    QWidget *m_dataField;
    QWidget *m_trasparenza;
    QPointer<DatePicker> m_picker;
};
