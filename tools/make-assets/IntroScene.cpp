// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntroScene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kord::tools {
namespace {

constexpr int kWidth = kIntroSize.width();
constexpr int kHeight = kIntroSize.height();

// Two-point perspective: the long front of the building runs off to the right, its short
// end to the left. Both vanishing points sit on the horizon.
constexpr double kHorizon = 255;
const QPointF kVanishRight(1180, kHorizon);
const QPointF kVanishLeft(-420, kHorizon);

// The near corner of the building, from roof edge to foot, and the far end of its front.
const QPointF kCornerTop(70, 38);
const QPointF kCornerFoot(70, 330);
constexpr double kFarEndX = 482;

// The building measured in its own units: 8 storeys of 100, the front 1500 long, the end
// 330 deep.
constexpr int kStoreys = 8;
constexpr double kStorey = 100;
constexpr double kFrontLength = 1500;
constexpr double kEndLength = 330;
constexpr double kFacadeHeight = kStoreys * kStorey;

// How far the ground is laid out in front of the building, in the same units; the camera
// stands a little further out.
constexpr double kGroundDepth = 880;

// Small integer hash standing in for chance: window blinds, lit rooms and leaves vary the
// same way on every run.
quint32 hash3(quint32 a, quint32 b, quint32 salt) {
    quint32 h = a * 0x9E3779B1u;
    h ^= (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= (salt + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A number in [0, 1) picked by (a, b, salt).
double pick(int a, int b, quint32 salt) {
    return (hash3(quint32(a), quint32(b), salt) >> 8) / double(1u << 24);
}

QColor shade(const QColor& colour, double factor) {
    return QColor::fromRgbF(float(std::clamp(colour.redF() * factor, 0.0, 1.0)),
                            float(std::clamp(colour.greenF() * factor, 0.0, 1.0)),
                            float(std::clamp(colour.blueF() * factor, 0.0, 1.0)), colour.alphaF());
}

// Where the line through a and b meets the line through c and d.
QPointF intersect(QPointF a, QPointF b, QPointF c, QPointF d) {
    const QPointF r = b - a;
    const QPointF s = d - c;
    const double denominator = r.x() * s.y() - r.y() * s.x();
    const double t = ((c.x() - a.x()) * s.y() - (c.y() - a.y()) * s.x()) / denominator;
    return a + t * r;
}

// The point on the line from `vanish` through `through` whose x is `x`.
QPointF alongTo(QPointF vanish, QPointF through, double x) {
    const double t = (x - vanish.x()) / (through.x() - vanish.x());
    return vanish + t * (through - vanish);
}

// A flat rectangle of w x h units seen as the quadrilateral q (corners clockwise from top
// left).
QTransform planeTransform(double w, double h, const QPolygonF& q) {
    QTransform transform;
    const QPolygonF rect(QRectF(0, 0, w, h));
    if (!QTransform::quadToQuad(QPolygonF({rect[0], rect[1], rect[2], rect[3]}), q, transform))
        throw std::logic_error("intro scene: degenerate plane");
    return transform;
}

QTransform frontTransform() {
    const QPointF farTop = alongTo(kVanishRight, kCornerTop, kFarEndX);
    const QPointF farFoot = alongTo(kVanishRight, kCornerFoot, kFarEndX);
    return planeTransform(kFrontLength, kFacadeHeight, {kCornerTop, farTop, farFoot, kCornerFoot});
}

QTransform endTransform() {
    const QPointF farTop = alongTo(kVanishLeft, kCornerTop, -2);
    const QPointF farFoot = alongTo(kVanishLeft, kCornerFoot, -2);
    return planeTransform(kEndLength, kFacadeHeight, {farTop, kCornerTop, kCornerFoot, farFoot});
}

// The ground: x along the front of the building from the near corner, y out from the
// front towards the viewer. Going out from the front is going along the end wall, so the
// end wall's plane, carried on past the corner, fixes the scale of that direction.
QTransform groundTransform() {
    const QTransform end = endTransform();
    const QPointF farFoot = alongTo(kVanishRight, kCornerFoot, kFarEndX);
    const QPointF nearFront = end.map(QPointF(kEndLength + kGroundDepth, kFacadeHeight));
    const QPointF farFront = intersect(kVanishRight, nearFront, kVanishLeft, farFoot);
    return planeTransform(kFrontLength, kGroundDepth, {kCornerFoot, farFoot, farFront, nearFront});
}

// Pixels per unit of height for something standing on the ground at image point `foot`.
// The horizon lies at eye height, so at any spot the pixels between foot and horizon
// measure the eye height, which the building's near corner gives in units.
double heightScaleAt(QPointF foot) {
    const double eyeHeight =
        (kCornerFoot.y() - kHorizon) * kFacadeHeight / (kCornerFoot.y() - kCornerTop.y());
    return (foot.y() - kHorizon) / eyeHeight;
}

void paintSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHorizon + 40);
    sky.setColorAt(0.0, QColor(38, 62, 98));
    sky.setColorAt(0.45, QColor(86, 114, 146));
    sky.setColorAt(0.85, QColor(150, 164, 178));
    sky.setColorAt(1.0, QColor(172, 178, 182));
    p.fillRect(QRectF(0, 0, kWidth, kHorizon + 40), sky);

    // Thin streaks of high cloud.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        const double cx = pick(i, 1, 11) * kWidth * 1.1 - 30;
        const double cy = 8 + pick(i, 2, 11) * 120;
        const double rx = 50 + pick(i, 3, 11) * 110;
        const double squash = 0.08 + pick(i, 4, 11) * 0.1;
        QRadialGradient cloud(QPointF(0, 0), rx);
        cloud.setColorAt(0.0, QColor(235, 238, 242, 70 + int(pick(i, 5, 11) * 50)));
        cloud.setColorAt(1.0, QColor(235, 238, 242, 0));
        p.save();
        p.translate(cx, cy);
        p.rotate(-4 + pick(i, 6, 11) * 6);
        p.scale(1, squash);
        p.setBrush(cloud);
        p.drawEllipse(QPointF(0, 0), rx, rx);
        p.restore();
    }
}

// Lower blocks further back, on the right, hazy with distance.
void paintDistantBlocks(QPainter& p) {
    struct Block {
        double left, top, right, bottom;
        int tone;
    };
    const Block blocks[] = {
        {430, 176, 560, 300, 120},
        {548, 150, 640, 302, 108},
        {470, 214, 520, 300, 132},
    };
    p.setPen(Qt::NoPen);
    for (const Block& b : blocks) {
        const QRectF wall(b.left, b.top, b.right - b.left, b.bottom - b.top);
        QLinearGradient g(wall.topLeft(), wall.bottomLeft());
        g.setColorAt(0, QColor(b.tone + 14, b.tone + 18, b.tone + 26));
        g.setColorAt(1, QColor(b.tone - 20, b.tone - 16, b.tone - 10));
        p.fillRect(wall, g);
        p.fillRect(QRectF(wall.left(), wall.top(), wall.width(), 3),
                   QColor(b.tone + 30, b.tone + 32, b.tone + 38));
        // Window rows.
        int row = 0;
        for (double y = b.top + 9; y + 6 < b.bottom - 6; y += 12, ++row) {
            int column = 0;
            for (double x = b.left + 4; x + 5 < b.right - 3; x += 8, ++column) {
                const double v = pick(row * 31 + int(b.left), column, 23);
                const QColor glass =
                    v > 0.93 ? QColor(190, 170, 120)
                             : QColor(70 + int(v * 30), 84 + int(v * 30), 104 + int(v * 30));
                p.fillRect(QRectF(x, y, 5, 6), glass);
            }
        }
    }
}

// Paving all round, a lawn along the front of the building and a path beside it.
void paintGround(QPainter& p) {
    const double top = kHorizon + 30;
    QLinearGradient base(0, top, 0, kHeight);
    base.setColorAt(0.0, QColor(128, 126, 120));
    base.setColorAt(1.0, QColor(96, 92, 86));
    p.fillRect(QRectF(0, top, kWidth, kHeight - top), base);

    p.save();
    p.setClipRect(QRectF(0, top, kWidth, kHeight - top));
    p.setTransform(groundTransform());
    p.setPen(Qt::NoPen);
    // Square slabs, each a shade lighter or darker than its neighbours.
    constexpr double slab = 80;
    for (int i = -25; i < 30; ++i)
        for (int j = -5; j * slab < kGroundDepth; ++j) {
            const double tone = 0.86 + pick(i + 100, j + 100, 61) * 0.22;
            p.fillRect(QRectF(i * slab, j * slab, slab, slab), shade(QColor(138, 134, 126), tone));
        }
    p.setPen(QPen(QColor(60, 58, 54, 120), 2.5));
    for (int i = -25; i <= 30; ++i)
        p.drawLine(QLineF(i * slab, -5 * slab, i * slab, kGroundDepth));
    for (int j = -5; j * slab <= kGroundDepth; ++j)
        p.drawLine(QLineF(-25 * slab, j * slab, 30 * slab, j * slab));

    // The lawn, mown in stripes, behind a kerb; then a path of small setts.
    p.setPen(Qt::NoPen);
    for (int stripe = 0; stripe < 20; ++stripe) {
        const QColor grass = stripe % 2 ? QColor(74, 100, 56) : QColor(82, 110, 60);
        p.fillRect(QRectF(stripe * 80.0, 0, 80, 130), grass);
    }
    p.fillRect(QRectF(0, 130, kFrontLength + 200, 8), QColor(182, 178, 168));
    p.fillRect(QRectF(0, 138, kFrontLength + 200, 120), QColor(112, 106, 98));
    p.setPen(QPen(QColor(70, 66, 60, 110), 1.5));
    for (double y = 158; y < 258; y += 20)
        p.drawLine(QLineF(0, y, kFrontLength + 200, y));
    p.restore();
}

void paintPane(QPainter& p, const QRectF& pane, int storey, int bay, quint32 salt) {
    const double v = pick(storey, bay, salt);
    const double tone = 0.8 + pick(storey, bay, salt + 1) * 0.35;
    // The glass mostly mirrors the sky, brighter towards its top.
    QLinearGradient glass(pane.topLeft(), pane.bottomRight());
    glass.setColorAt(0.0, shade(QColor(150, 170, 192), tone));
    glass.setColorAt(0.55, shade(QColor(88, 106, 130), tone));
    glass.setColorAt(1.0, shade(QColor(52, 64, 82), tone));
    p.fillRect(pane, glass);
    if (v > 0.86) {
        // A lit room.
        QLinearGradient lit(pane.topLeft(), pane.bottomLeft());
        lit.setColorAt(0, QColor(246, 222, 160, 150));
        lit.setColorAt(1, QColor(214, 170, 100, 110));
        p.fillRect(pane.adjusted(2, 2, -2, -2), lit);
    } else if (v > 0.62) {
        // Blinds partly down.
        const double drop = 0.2 + pick(storey, bay, salt + 2) * 0.6;
        QRectF blind = pane;
        blind.setHeight(pane.height() * drop);
        p.fillRect(blind, QColor(206, 200, 186, 215));
        p.fillRect(QRectF(blind.left(), blind.bottom() - 2, blind.width(), 2),
                   QColor(150, 144, 132, 220));
    }
}

// One wall of the building in its own units (x along the wall, y down from the roof edge).
void paintWall(QPainter& p, double length, quint32 salt, double light) {
    const QColor concrete = shade(QColor(204, 198, 186), light);
    const QColor concreteDark = shade(QColor(150, 145, 136), light);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, length, kFacadeHeight), concrete);

    const double bay = 60;
    const int bays = int(length / bay);
    const double margin = (length - bays * bay) / 2;

    for (int storey = 1; storey < kStoreys - 1; ++storey) {
        const double y0 = storey * kStorey;
        // Floor slab edge, lit on top, shadowed beneath.
        p.fillRect(QRectF(0, y0, length, 26), concrete);
        p.fillRect(QRectF(0, y0, length, 4), shade(concrete, 1.08));
        p.fillRect(QRectF(0, y0 + 26, length, 6), concreteDark);
        // Ribbon window split into panes by thin mullions.
        for (int b = 0; b < bays; ++b) {
            const QRectF pane(margin + b * bay + 2, y0 + 32, bay - 4, kStorey - 38);
            paintPane(p, pane, storey, b, salt);
        }
        for (int b = 0; b <= bays; ++b)
            p.fillRect(QRectF(margin + b * bay - 2, y0 + 32, 4, kStorey - 38),
                       shade(QColor(60, 62, 66), light + 0.2));
        // Sun fins every third bay.
        for (int b = 0; b <= bays; b += 3)
            p.fillRect(QRectF(margin + b * bay - 5, y0 + 26, 10, kStorey - 26),
                       shade(concrete, 0.93));
    }

    // Roof storey: a band of concrete with a dark parapet line and small square windows.
    p.fillRect(QRectF(0, 0, length, 8), shade(concrete, 0.75));
    for (int b = 0; b < bays; ++b) {
        if (b % 2 == 1)
            continue;
        const QRectF pane(margin + b * bay + 14, 38, bay - 28, 42);
        paintPane(p, pane, 0, b, salt + 7);
    }

    // Ground floor: a recessed glass hall behind round columns.
    const double g0 = (kStoreys - 1) * kStorey;
    p.fillRect(QRectF(0, g0, length, 24), concrete);
    p.fillRect(QRectF(0, g0 + 24, length, kStorey - 24), shade(QColor(48, 50, 54), light + 0.2));
    for (int b = 0; b < bays; ++b) {
        const QRectF hall(margin + b * bay + 3, g0 + 32, bay - 6, kStorey - 36);
        QLinearGradient inside(hall.topLeft(), hall.bottomLeft());
        const double warmth = pick(b, 99, salt);
        inside.setColorAt(0.0, QColor(120 + int(warmth * 90), 104 + int(warmth * 70), 78));
        inside.setColorAt(1.0, QColor(58, 54, 50));
        p.fillRect(hall, inside);
    }
    for (int b = 0; b <= bays; b += 2) {
        const QRectF column(margin + b * bay - 7, g0 + 24, 14, kStorey - 24);
        QLinearGradient round(column.topLeft(), column.topRight());
        round.setColorAt(0.0, shade(concrete, 1.05));
        round.setColorAt(1.0, shade(concrete, 0.6));
        p.fillRect(column, round);
    }
}

void paintBuilding(QPainter& p) {
    // Plant room on the roof, set back from the edge.
    {
        p.save();
        p.setTransform(frontTransform());
        p.setPen(Qt::NoPen);
        QLinearGradient box(0, -50, 0, 0);
        box.setColorAt(0, QColor(140, 138, 134));
        box.setColorAt(1, QColor(100, 98, 96));
        p.fillRect(QRectF(380, -46, 520, 46), box);
        p.fillRect(QRectF(380, -46, 520, 4), QColor(170, 168, 162));
        for (int i = 0; i < 12; ++i)
            p.fillRect(QRectF(400 + i * 40, -34, 22, 26), QColor(84, 84, 82));
        p.restore();
    }

    p.save();
    p.setTransform(endTransform());
    paintWall(p, kEndLength, 401, 0.62);
    // The end wall fades into the shade of the side street.
    QLinearGradient dusk(0, 0, kEndLength, 0);
    dusk.setColorAt(0, QColor(30, 36, 46, 120));
    dusk.setColorAt(1, QColor(30, 36, 46, 0));
    p.fillRect(QRectF(0, 0, kEndLength, kFacadeHeight), dusk);
    p.restore();

    p.save();
    p.setTransform(frontTransform());
    paintWall(p, kFrontLength, 77, 1.0);
    // Haze over the far end.
    QLinearGradient haze(0, 0, kFrontLength, 0);
    haze.setColorAt(0.0, QColor(160, 172, 186, 0));
    haze.setColorAt(1.0, QColor(160, 172, 186, 70));
    p.fillRect(QRectF(0, 0, kFrontLength, kFacadeHeight), haze);
    p.restore();

    // A crisp line of light down the corner.
    p.setPen(QPen(QColor(226, 222, 212, 200), 1.2));
    p.drawLine(kCornerTop, kCornerFoot);
}

// A deciduous tree standing at `foot`, `height` pixels tall, lit from the upper left.
void paintTree(QPainter& p, QPointF foot, double height, quint32 salt, double crownShare = 0.36) {
    const double crownRadius = height * crownShare;
    const QPointF crown = foot - QPointF(0, height - crownRadius);
    p.setPen(Qt::NoPen);
    // Shadow on the ground.
    p.setBrush(QColor(16, 18, 14, 80));
    p.drawEllipse(foot + QPointF(crownRadius * 0.25, 1), crownRadius * 0.95, crownRadius * 0.16);

    // Trunk, forking into two limbs inside the crown.
    const double w = std::max(1.0, height * 0.03);
    const QPointF fork = foot - QPointF(0, height * 0.42);
    QPainterPath trunk;
    trunk.moveTo(foot + QPointF(-w, 0));
    trunk.lineTo(fork + QPointF(-w * 0.7, 0));
    trunk.lineTo(crown + QPointF(-crownRadius * 0.35, -crownRadius * 0.1));
    trunk.lineTo(crown + QPointF(-crownRadius * 0.3, -crownRadius * 0.05));
    trunk.lineTo(fork + QPointF(0, -w));
    trunk.lineTo(crown + QPointF(crownRadius * 0.3, -crownRadius * 0.2));
    trunk.lineTo(crown + QPointF(crownRadius * 0.35, -crownRadius * 0.15));
    trunk.lineTo(fork + QPointF(w * 0.7, 0));
    trunk.lineTo(foot + QPointF(w, 0));
    trunk.closeSubpath();
    QLinearGradient bark(foot - QPointF(w, 0), foot + QPointF(w, 0));
    bark.setColorAt(0, QColor(84, 70, 56));
    bark.setColorAt(1, QColor(40, 32, 26));
    p.setBrush(bark);
    p.drawPath(trunk);

    // The crown: a few lobes of dark foliage, then many small clumps of leaves over them,
    // lighter on top and towards the light, darker underneath.
    struct Lobe {
        QPointF centre;
        double radius;
    };
    Lobe lobes[6];
    for (int i = 0; i < 6; ++i) {
        const double angle = pick(i, 11, salt) * 2 * std::numbers::pi;
        const double reach = (i == 0 ? 0.0 : 0.45) * crownRadius;
        lobes[i] = {crown + QPointF(std::cos(angle) * reach, std::sin(angle) * reach * 0.7),
                    crownRadius * (i == 0 ? 0.75 : 0.42 + pick(i, 12, salt) * 0.15)};
        p.setBrush(QColor(38, 52, 30));
        p.drawEllipse(lobes[i].centre, lobes[i].radius, lobes[i].radius * 0.9);
    }
    const int clumps = std::clamp(int(crownRadius * 3.5), 60, 480);
    for (int i = 0; i < clumps; ++i) {
        const Lobe& lobe = lobes[i % 6];
        const double angle = pick(i, 1, salt) * 2 * std::numbers::pi;
        const double reach = std::sqrt(pick(i, 2, salt)) * lobe.radius * 0.95;
        const QPointF centre =
            lobe.centre + QPointF(std::cos(angle) * reach, std::sin(angle) * reach * 0.9);
        const double r = crownRadius * (0.05 + pick(i, 3, salt) * 0.08);
        const double up = (crown.y() - centre.y()) / crownRadius;   // -1 bottom .. 1 top
        const double left = (crown.x() - centre.x()) / crownRadius; // -1 right .. 1 left
        const double light = 0.65 + 0.35 * up + 0.2 * left + pick(i, 4, salt) * 0.3;
        const double hue = pick(i, 5, salt);
        const QColor leaf =
            shade(QColor(70 + int(hue * 24), 98 + int(hue * 16), 48), std::clamp(light, 0.35, 1.4));
        QRadialGradient clump(centre - QPointF(r * 0.35, r * 0.4), r * 1.3);
        clump.setColorAt(0.0, shade(leaf, 1.15));
        clump.setColorAt(1.0, shade(leaf, 0.7));
        p.setBrush(clump);
        p.drawEllipse(centre, r, r * 0.85);
    }
}

void paintForecourt(QPainter& p) {
    const QTransform ground = groundTransform();
    // A row of trees in the lawn, far ones first so that near ones cover them.
    for (int i = 9; i >= 0; --i) {
        const QPointF foot = ground.map(QPointF(90 + i * 150, 65));
        const double height = 230 + pick(i, 0, 5) * 50;
        paintTree(p, foot, height * heightScaleAt(foot), 300 + quint32(i));
    }
    // Lamp posts along the path.
    for (int i = 5; i >= 0; --i) {
        const QPointF foot = ground.map(QPointF(-60 + i * 300, 250));
        const double h = 120 * heightScaleAt(foot);
        p.setPen(QPen(QColor(36, 38, 40), std::max(1.0, h * 0.035)));
        p.drawLine(foot, foot - QPointF(0, h));
        p.setPen(Qt::NoPen);
        QRadialGradient glow(foot - QPointF(0, h), h * 0.25);
        glow.setColorAt(0, QColor(255, 236, 190, 120));
        glow.setColorAt(1, QColor(255, 236, 190, 0));
        p.setBrush(glow);
        p.drawEllipse(foot - QPointF(0, h), h * 0.25, h * 0.25);
        p.setBrush(QColor(240, 232, 210));
        p.drawEllipse(foot - QPointF(0, h), h * 0.06, h * 0.045);
    }
}

// A big tree close by on the right, framing the picture.
void paintForegroundTree(QPainter& p) {
    const QPointF foot(586, 392);
    paintTree(p, foot, 430 * heightScaleAt(foot), 9001, 0.42);
}

// Darkens the band behind the titles and the edges a little, like a lens would.
void tone(QPainter& p) {
    QLinearGradient band(0, 0, 0, kHeight);
    band.setColorAt(0.00, QColor(6, 12, 24, 20));
    band.setColorAt(110.0 / kHeight, QColor(6, 12, 24, 40));
    band.setColorAt(160.0 / kHeight, QColor(6, 12, 24, 125));
    band.setColorAt(370.0 / kHeight, QColor(6, 12, 24, 130));
    band.setColorAt(1.00, QColor(6, 12, 24, 100));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), band);

    QRadialGradient vignette(QPointF(kWidth / 2.0, kHeight / 2.0), kWidth * 0.62);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), vignette);
}

} // namespace

QImage paintIntroScene() {
    QImage image(kIntroSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p);
    paintDistantBlocks(p);
    paintGround(p);
    paintBuilding(p);
    paintForecourt(p);
    paintForegroundTree(p);
    tone(p);
    p.end();
    return image;
}

} // namespace kord::tools
