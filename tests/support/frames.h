#pragma once

#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>

namespace dolvex {

/// Returns once the X server has dealt with everything that this program has sent it so far: what was last
/// painted is then on the screen. Does nothing on a platform without an X server.
void waitForXServer();

/// Counts the frames of a window: each time that its paints so far go to the screen, as one picture. Those
/// that a paint is held back from do not count.
class Frames final : public QObject {
public:
    /// \a afterEach runs once each frame is on the screen.
    explicit Frames(QWidget& window, std::function<void()> afterEach = {});
    ~Frames() override;
    Q_DISABLE_COPY_MOVE(Frames)

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PaintCounter;

    QWidget& m_window;
    std::function<void()> m_afterEach;
    std::unique_ptr<PaintCounter> m_paints;
    bool m_inFrame = false;
};

} // namespace dolvex
