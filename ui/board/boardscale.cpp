/*
 * Keeps two records on each child widget as dynamic properties: its design and what was last shown
 * of it. adopt() compares the widget with the shown record and takes a difference as new design;
 * apply() computes geometry, font and margin from the design, so rounding does not build up over
 * size steps. applyAll() runs both over the children when the factor or the client's size changes,
 * and the event filter runs them for a single child changed from outside. adopt() has to come
 * first, or apply() would overwrite a change not yet taken.
 */
#include "boardscale.h"

#include <QChildEvent>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace yomba {

namespace {

// On the client: the factor and the origin the children are shown at.
const char kFactor[] = "boardFactor";
const char kOrigin[] = "boardOrigin";
// On each child: its design and what was last shown of it, so that a change made from
// outside can be told from the board's own.
const char kDesignRect[] = "designRect";
const char kShownRect[] = "shownRect";
const char kDesignPixels[] = "designPixels";
const char kShownPixels[] = "shownPixels";
const char kDesignMargin[] = "designMargin";
const char kShownMargin[] = "shownMargin";

int scaled(int design, double factor)
{
    return qRound(design * factor);
}

// Position and size are rounded apart, which keeps equal design sizes equal wherever they stand.
// Neighbours can overlap by a pixel in return: at 1.5, x 3 and width 3 both become 5 and end at
// 10, while x 6 becomes 9.
QRect scaledRect(const QRect& design, double factor, QPoint origin)
{
    return QRect(origin.x() + scaled(design.x(), factor), origin.y() + scaled(design.y(), factor),
                 scaled(design.width(), factor), scaled(design.height(), factor));
}

// A null client, or one without the property, counts as factor 1, so the static functions also
// work outside a scaled board.
double clientFactor(const QWidget* client)
{
    const QVariant factor = client ? client->property(kFactor) : QVariant();
    return factor.isValid() ? factor.toDouble() : 1.0;
}

QPoint clientOrigin(const QWidget* client)
{
    return client ? client->property(kOrigin).toPoint() : QPoint();
}

// An inherited font is left out: it already follows the client's scaled font, and setting it here
// would cut that link. pixelSize() is -1 for a font given in points, which is not scaled either.
bool hasOwnPixelFont(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0;
}

// Takes what was set from outside since the board last showed the child as its new design:
// each side of its geometry, its font's pixel size and its margin on their own.
void adopt(QWidget* child)
{
    const QRect now = child->geometry();
    if (!child->property(kDesignRect).isValid()) {
        child->setProperty(kDesignRect, now);
        child->setProperty(kShownRect, now);
    }
    const QRect shown = child->property(kShownRect).toRect();
    if (now != shown) {
        // Only the side that differs is replaced. With design x 10 and y 20 shown at 1.5 as 15 and
        // 30 (origin 0), move(40, 30) makes the design x 40 and leaves y at 20. A side set to the
        // value already shown goes unnoticed.
        QRect design = child->property(kDesignRect).toRect();
        if (now.x() != shown.x())
            design.moveLeft(now.x());
        if (now.y() != shown.y())
            design.moveTop(now.y());
        if (now.width() != shown.width())
            design.setWidth(now.width());
        if (now.height() != shown.height())
            design.setHeight(now.height());
        child->setProperty(kDesignRect, design);
        child->setProperty(kShownRect, now);
    }
    if (hasOwnPixelFont(child)) {
        const int pixels = child->font().pixelSize();
        const QVariant shownPixels = child->property(kShownPixels);
        if (!shownPixels.isValid() || shownPixels.toInt() != pixels) {
            child->setProperty(kDesignPixels, pixels);
            child->setProperty(kShownPixels, pixels);
        }
    }
    if (auto* label = qobject_cast<QLabel*>(child)) {
        const QVariant shownMargin = label->property(kShownMargin);
        if (!shownMargin.isValid() || shownMargin.toInt() != label->margin()) {
            label->setProperty(kDesignMargin, label->margin());
            label->setProperty(kShownMargin, label->margin());
        }
    }
}

void applyFont(QWidget* widget, double factor)
{
    const QVariant design = widget->property(kDesignPixels);
    if (!design.isValid() || !hasOwnPixelFont(widget))
        return;
    const int pixels = std::max(1, scaled(design.toInt(), factor));
    // Recorded before setFont(), whose FontChange event passes through the event filter: adopt()
    // must find the sizes equal there, or it would take the scaled size as a new design.
    widget->setProperty(kShownPixels, pixels);
    if (widget->font().pixelSize() != pixels) {
        QFont font = widget->font();
        font.setPixelSize(pixels);
        widget->setFont(font);
    }
}

// A font's pixel size and a width are rounded apart, and a text's width does not grow in
// proportion to its font: a one-line label at another factor widens to hold its text, away
// from the side it is aligned to.
QRect holdingText(const QLabel* label, QRect target)
{
    if (label->wordWrap() || label->text().isEmpty())
        return target;
    const int frame = label->frameWidth();
    const int needed =
        label->fontMetrics().horizontalAdvance(label->text()) + 2 * (label->margin() + frame);
    const int more = needed - target.width();
    if (more <= 0)
        return target;
    // Text aligned left in a right-to-left layout counts as right-aligned here. For a centred
    // label the odd pixel goes to the right: with 7 missing, the left side moves out by 3 and the
    // right by 4.
    const Qt::Alignment align =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (align & Qt::AlignRight)
        target.setLeft(target.left() - more);
    else if (align & Qt::AlignHCenter)
        target.adjust(-more / 2, 0, more - more / 2, 0);
    else
        target.setWidth(needed);
    return target;
}

// Needs the design that adopt() records; without one the child would get an empty rectangle. Font
// and margin are set before the geometry because holdingText() measures the label with them.
void apply(QWidget* child, double factor, QPoint origin)
{
    applyFont(child, factor);
    auto* label = qobject_cast<QLabel*>(child);
    if (label) {
        const int margin = scaled(label->property(kDesignMargin).toInt(), factor);
        label->setProperty(kShownMargin, margin);
        if (label->margin() != margin)
            label->setMargin(margin);
    }
    QRect target = scaledRect(child->property(kDesignRect).toRect(), factor, origin);
    if (label && factor != 1)
        target = holdingText(label, target);
    // As with the font, recorded first so that the events from setGeometry() do not look like an
    // outside change.
    child->setProperty(kShownRect, target);
    if (child->geometry() != target)
        child->setGeometry(target);
}

} // namespace

// The children must stand at their designed geometry by now, since it is recorded as their design;
// nothing is moved yet.
BoardScale::BoardScale(QWidget* client, QSize design, double minimum)
    : QObject(client), m_client(client), m_design(design), m_minimum(minimum)
{
    m_client->setProperty(kFactor, m_factor);
    m_client->setProperty(kOrigin, QPoint());
    if (hasOwnPixelFont(m_client)) {
        m_client->setProperty(kDesignPixels, m_client->font().pixelSize());
        m_client->setProperty(kShownPixels, m_client->font().pixelSize());
    }
    for (QWidget* child : m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        adopt(child);
        child->installEventFilter(this);
    }
    m_client->installEventFilter(this);
}

QSize BoardScale::scaledSize(double factor) const
{
    return QSize(scaled(m_design.width(), factor), scaled(m_design.height(), factor));
}

QPoint BoardScale::origin() const
{
    // Negative where the minimum factor makes the board larger than the client, which then cuts it
    // on both sides.
    const QSize board = scaledSize(m_factor);
    return QPoint((m_client->width() - board.width()) / 2,
                  (m_client->height() - board.height()) / 2);
}

void BoardScale::setFactor(double factor)
{
    factor = std::max(m_minimum, factor);
    const bool changed = factor != m_factor;
    m_factor = factor;
    applyAll();
    if (changed)
        emit factorChanged(m_factor);
}

void BoardScale::fitToClient()
{
    // The tighter side decides. Whole pixels give back a slightly different factor: a 611 by 459
    // design at 1.25 is 764 by 574, and 764 / 611 is about 1.2504. Both factors give the same
    // size, so 1.25 stays and no signal is sent.
    const double fit =
        std::max(m_minimum, std::min(double(m_client->width()) / m_design.width(),
                                     double(m_client->height()) / m_design.height()));
    // A size step keeps its own factor in the client made for it.
    if (scaledSize(fit) == scaledSize(m_factor))
        applyAll();
    else
        setFactor(fit);
}

void BoardScale::applyAll()
{
    const QPoint at = origin();
    m_client->setProperty(kFactor, m_factor);
    m_client->setProperty(kOrigin, at);
    // Before the children, since those without a font of their own inherit this size and labels
    // are measured with it.
    applyFont(m_client, m_factor);
    for (QWidget* child : m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        adopt(child);
        apply(child, m_factor, at);
    }
}

double BoardScale::factorOf(const QWidget* child)
{
    return clientFactor(child->parentWidget());
}

QRect BoardScale::designGeometry(const QWidget* child)
{
    const QVariant design = child->property(kDesignRect);
    return design.isValid() ? design.toRect() : child->geometry();
}

void BoardScale::setDesignGeometry(QWidget* child, const QRect& design)
{
    adopt(child);
    child->setProperty(kDesignRect, design);
    const QWidget* client = child->parentWidget();
    apply(child, clientFactor(client), clientOrigin(client));
}

void BoardScale::setDesignFont(QWidget* child, const QFont& design)
{
    // Shown at the design's size for a moment, and taken as the design from there.
    child->setProperty(kShownPixels, QVariant());
    // With the record cleared, even the size now shown counts as a design: 12 shown at 1.5 is 18,
    // and a new design of 18 would otherwise pass for a change of style.
    child->setFont(design);
    adopt(child);
    applyFont(child, factorOf(child));
}

bool BoardScale::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client) {
        if (event->type() == QEvent::Resize)
            fitToClient();
        // A child's size hint changed (a label's new text): a label may need more room.
        else if (event->type() == QEvent::LayoutRequest && m_factor != 1)
            applyAll();
        else if (event->type() == QEvent::ChildAdded) {
            // The child may still be under construction, so it is only watched here; a later event
            // of its own or the next applyAll() records its design.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange: {
        auto* child = static_cast<QWidget*>(watched);
        if (child->parentWidget() == m_client) {
            const QRect shownBefore = child->property(kShownRect).toRect();
            const QVariant pixelsBefore = child->property(kShownPixels);
            adopt(child);
            // The board's own changes arrive with their records already equal, so they are not
            // applied again and the events do not loop.
            if (child->property(kShownRect).toRect() != shownBefore ||
                child->property(kShownPixels) != pixelsBefore)
                apply(child, m_factor, origin());
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace yomba
