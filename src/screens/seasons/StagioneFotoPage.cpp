/*
 * Shows the team photo and the coach photo, each read by its own PhotoLoader. For either picture
 * fill starts the load, the bytesRead signal leads to decode, and the decoded signal leads to the
 * frame. Both frames are emptied first, so a picture that never arrives leaves its frame empty.
 * The constructor also moves the base page's template, snapshot and back buttons into the column
 * beside the team photo.
 */
#include "StagioneFotoPage.h"

#include "App.h"
#include "DocumentClass.h"
#include "screens/SceneNames.h"
#include "screens/home/PhotoFrame.h"
#include "screens/home/PhotoLoader.h"
#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"
#include "widgets/TemplateSwitch.h"

#include <QPushButton>

namespace {
const ReportPage::Names PageNames{QStringLiteral("snap_stagione_btn"), QStringLiteral("back_pulsante"),
                                  QStringLiteral("change"), QStringLiteral("layout_stagione")};
constexpr int PhotoLeft = 20;
constexpr int PhotoTop = 92;
constexpr QSize PhotoSize(1059, 708);
// The column right of the team photo: the coach photo, then the page's buttons.
constexpr int ColumnLeft = PhotoLeft + 1059 + 14;
// ColumnLeft is 20 + 1059 + 14 = 1093, which leaves 1280 - 1093 - 14 = 173 for the column.
constexpr int ColumnWidth = 1280 - ColumnLeft - 14;
} // namespace

StagioneFotoPage::StagioneFotoPage(DocumentClass &window) : ReportPage(window, PageNames)
{
    foto_squadra_home = new PhotoFrame(PhotoFrame::Kind::Squadra, layoutPiece());
    foto_squadra_home->setGeometry(QRect(QPoint(PhotoLeft, PhotoTop), PhotoSize));
    inserisci_fotomister_mc = new PhotoFrame(PhotoFrame::Kind::Mister, layoutPiece());
    // Centred in the column: of the spare 17, 8 go to the left.
    inserisci_fotomister_mc->setGeometry(ColumnLeft + (ColumnWidth - 156) / 2, PhotoTop + 8, 156, 211);
    // Only a picture to look at here: the coach photo is changed on the home screen.
    inserisci_fotomister_mc->setAttribute(Qt::WA_TransparentForMouseEvents);

    stagione_prev = OrvaldaStyle::button(QStringLiteral("stagione_prev"), QStringLiteral("Elenco\ngiocatori"),
                                         OrvaldaStyle::Variant::Primary, this);
    addPageTurn(stagione_prev);
    // The column is narrower than the strip the base lays the button in.
    snapshotButton()->setText(QStringLiteral("Salva\nimmagine"));
    // The buttons start 40 below the coach photo and step by 92, so their tops are 351, 443, 535
    // and 627.
    int y = PhotoTop + 8 + 211 + 40;
    for (QWidget *button : {static_cast<QWidget *>(stagione_prev), static_cast<QWidget *>(templateSwitch()),
                            static_cast<QWidget *>(snapshotButton()), static_cast<QWidget *>(backButton())}) {
        button->setGeometry(ColumnLeft, y, ColumnWidth, 72);
        y += 72 + 20;
    }
}

void StagioneFotoPage::fill(int)
{
    wire(stagione_prev, &StagioneFotoPage::prev_page);
    // Deleting the loaders of an earlier fill cuts their connections, so a late picture cannot
    // land in the frames of the season now shown. It also sets the QPointers to null, and they
    // stay null where there is no file to load.
    delete m_loaderSquadra;
    delete m_loaderMister;
    foto_squadra_home->carica_foto_anteprima(QImage());
    inserisci_fotomister_mc->carica_foto_anteprima(QImage());

    if (const auto file = stagione().getFotoSquadraFile()) {
        auto *loader = new PhotoLoader(this);
        m_loaderSquadra = loader;
        connect(loader, &PhotoLoader::bytesRead, this, [this](const QByteArray &bytes) {
            ErrorGuard::run("loadFotoSquadraHome1", [&] { loadFotoSquadraHome1(bytes); });
        });
        connect(loader, &PhotoLoader::decoded, this, [this](const QImage &picture) {
            ErrorGuard::run("displaySquadraHomeEvent1", [&] { displaySquadraHomeEvent1(picture); });
        });
        loader->load(*file);
    }
    // The coach photo comes from App, not from the season, and loads independently of the team
    // photo.
    if (const auto file = App::getFotoMisterFile()) {
        auto *loader = new PhotoLoader(this);
        m_loaderMister = loader;
        connect(loader, &PhotoLoader::bytesRead, this, [this](const QByteArray &bytes) {
            ErrorGuard::run("loadFotoMister1", [&] { loadFotoMister1(bytes); });
        });
        connect(loader, &PhotoLoader::decoded, this, [this](const QImage &picture) {
            ErrorGuard::run("displayImageMisterEvent1", [&] { displayImageMisterEvent1(picture); });
        });
        loader->load(*file);
    }
}

void StagioneFotoPage::prev_page()
{
    doc().showPosition(SceneNames::STAGIONECONDIVIDI, 1);
}

// Middle step of the chain: the bytes go back to the same loader, whose decoded signal brings the
// picture. Without a loader they are dropped.
void StagioneFotoPage::loadFotoSquadraHome1(const QByteArray &bytes)
{
    if (m_loaderSquadra)
        m_loaderSquadra->decode(bytes);
}

void StagioneFotoPage::displaySquadraHomeEvent1(const QImage &picture)
{
    foto_squadra_home->carica_foto_anteprima(picture);
}

void StagioneFotoPage::loadFotoMister1(const QByteArray &bytes)
{
    if (m_loaderMister)
        m_loaderMister->decode(bytes);
}

void StagioneFotoPage::displayImageMisterEvent1(const QImage &picture)
{
    inserisci_fotomister_mc->carica_foto_anteprima(picture);
}

QString StagioneFotoPage::snapshotBase() const
{
    return QStringLiteral("giocatori");
}

// The list page returns the same base, so this part is what tells the two pages apart.
QString StagioneFotoPage::snapshotCustom() const
{
    return QStringLiteral("foto");
}

QList<std::pair<QString, int>> StagioneFotoPage::backRoute() const
{
    return {{SceneNames::STAGIONEMODIFICA, 3}};
}
