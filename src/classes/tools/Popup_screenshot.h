#pragma once

#include "PopupBox.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class DocumentClass;
class PictureNameField;
class QLineEdit;

// The snapshot popup of every report page: it proposes the picture's name (the page's base name,
// then a blank and the coach's own text when there is one), asks before replacing a picture of
// that name, and saves the whole stage as a JPEG picture into the folder, the open season's unless
// one is given. The page makes it at each press of its snapshot button and adds it with addTo();
// it removes itself when cancelled or when the save begins.
//
// While the picture is taken the controls of the hide list are hidden and those of the show list
// shown; afterwards each gets back the visibility it had, so a control the page had hidden stays
// hidden. A write that fails is told as such, never as saved.
class Popup_screenshot : public PopupBox
{
    Q_OBJECT
public:
    static inline const QString MSG_SALVATA = QStringLiteral("Immagine salvata nel percorso: ");
    static inline const QString MSG_NON_SALVATA =
        QStringLiteral("Immagine non salvata: errore durante la scrittura del file");
    // Page 1's title on the boards.
    static inline const QString TITOLO_LAVAGNA = QStringLiteral("Salva l'immagine della lavagna");
    static inline const QString MSG_NOME_NON_VALIDO =
        QStringLiteral("Nome non valido: scrivi un nome che non inizi con un punto.");

    enum class Pagina
    {
        Nome = 1,   // base name and custom part
        Omonimo = 2 // a picture of that name exists
    };

    Popup_screenshot(DocumentClass &window, const QString &base = QString(), const QList<QWidget *> &hide = {},
                     bool fullScreen = true, const QList<QWidget *> &show = {},
                     const std::optional<QString> &folder = std::nullopt, const QString &custom = QString());

    Pagina pagina() const { return m_pagina; }
    QString base() const { return m_base; }
    QString custom() const { return m_custom; }
    QString folder() const { return m_folder; }
    // The name as confirmed last, without extension; the custom part alone when there is no base.
    QString fileName() const;
    // The path the writer gave back; empty until a save has written the picture.
    QString savedPath() const { return m_saved; }

    QLineEdit *base_tf;
    PictureNameField *custom_tf;
    QPushButton *annulla_screenshot_btn;
    QPushButton *si_screenshot_btn;
    QLineEdit *omonimo_tf;
    QPushButton *annulla_screenshot_f2_btn;
    QPushButton *sovrascrivi_btn;
    QPushButton *cambia_nome_btn;

    // The handlers of the buttons. An empty name does nothing; a name that no gallery would list (a
    // hidden file) or that the writer refuses is told and page 1 stays.
    virtual void conferma();
    void annulla();
    void sovrascrivi();
    void cambia_nome();

protected:
    void layoutParts() override;
    void mostraPagina(Pagina pagina);
    // Shown again each time the coach comes back to page 1.
    virtual void nomeMostrato() {}
    void salva();
    void setFolder(const QString &folder) { m_folder = folder; }
    QFrame *nomeCard() const { return m_card1; }
    // What the picture is taken of: the whole stage.
    virtual QWidget *captureView() const;
    DocumentClass &window() const { return m_window; }

private:
    DocumentClass &m_window;
    QString m_base;
    QString m_custom;
    QList<QPointer<QWidget>> m_hide;
    QList<QPointer<QWidget>> m_show;
    bool m_fullScreen;
    QString m_folder;
    QString m_saved;
    Pagina m_pagina = Pagina::Nome;
    QFrame *m_card1 = nullptr;
    QFrame *m_card2 = nullptr;
};
