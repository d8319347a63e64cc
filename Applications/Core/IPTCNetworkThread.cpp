/*
 * Keeps one lazily created network thread, together with a context object and a
 * QNetworkAccessManager that both live on it. Instance builds all three once under std::call_once,
 * waits until the manager exists and ties the thread's end to aboutToQuit; the accessors return
 * the shared pointers.
 */
#include "IPTCNetworkThread.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QThread>

#include <mutex>

namespace {

struct NetworkThread {
    QThread* thread = nullptr;
    QObject* context = nullptr;
    QNetworkAccessManager* manager = nullptr;
};

NetworkThread& Instance()
{
    static NetworkThread instance;
    static std::once_flag once;
    // call_once makes concurrent first callers wait for the one setup, so none of them sees a null
    // manager.
    std::call_once(once, [] {
        auto* thread = new QThread;
        // The name reaches the system only when it is set before the start.
        thread->setObjectName("IPTCNetworking");
        instance.thread = thread;
        instance.context = new QObject;
        instance.context->moveToThread(thread);
        thread->start();
        // The manager is made on the thread itself.
        QSemaphore made;
        // The lambda runs on the network thread, giving the manager that thread's affinity;
        // acquiring the semaphore keeps this frame, and the captured reference, alive until it has
        // run.
        QMetaObject::invokeMethod(
            instance.context,
            [&made] {
                instance.manager = new QNetworkAccessManager(instance.context);
                made.release();
            },
            Qt::QueuedConnection);
        made.acquire();
        if (QCoreApplication* app = QCoreApplication::instance()) {
            // Without an application at first use, nothing quits or waits for the thread.
            QObject::connect(app, &QCoreApplication::aboutToQuit, thread, [thread] {
                thread->quit();
                thread->wait();
            });
        }
    });
    return instance;
}

} // namespace

QThread* IPTCNetworkThread::thread()
{
    return Instance().thread;
}

QObject* IPTCNetworkThread::context()
{
    return Instance().context;
}

QNetworkAccessManager* IPTCNetworkThread::manager()
{
    return Instance().manager;
}
