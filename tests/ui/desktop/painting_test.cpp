#include <QScrollBar>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>

namespace dolvex {
namespace {

/// Every thread of Qt's pool busy until the test lets them go, or for a few seconds at the most.
class BusyPool {
public:
    BusyPool()
    {
        QThreadPool& pool = *QThreadPool::globalInstance();
        for (int thread = 0; thread < pool.maxThreadCount(); ++thread) {
            pool.start([this] {
                if (!m_release.tryAcquire(1, 5000))
                    m_gaveUp = true;
            });
        }
    }
    ~BusyPool()
    {
        m_release.release(QThreadPool::globalInstance()->maxThreadCount());
        QThreadPool::globalInstance()->waitForDone();
    }
    /// True when a thread stopped waiting before the test let it go.
    bool gaveUp() const { return m_gaveUp; }

private:
    QSemaphore m_release;
    std::atomic<bool> m_gaveUp = false;
};

/// A scroll bar, as narrow as they come and painted at every scan, is filled on the painting thread: Qt's
/// raster engine would hand its tall fills to other threads, which here are all busy.
TEST(Painting, ANarrowWidgetIsFilledOnThePaintingThreadWhereQtWouldHandItToOthers)
{
    QWidget window;
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setGeometry(0, 0, 16, 600);
    bar->setRange(0, 200);
    window.resize(32, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const BusyPool pool;
    bar->repaint();
    EXPECT_FALSE(pool.gaveUp()) << "the paint waited for the pool";
}

} // namespace
} // namespace dolvex
