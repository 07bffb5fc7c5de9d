/*
 * Runs an HTTP server on its own thread, so that download tests talk to a real connection whose
 * timing they control. Tests put files and set holds, while Serve answers requests on the server's
 * threads. The counters, hold rules and released names are shared by both sides under one mutex,
 * and a condition variable wakes the held replies. A hold has to be set before the request it is
 * meant for.
 */
#pragma once
// A bundle server on loopback for the download tests: serves the files of a
// temporary folder, counts the requests of each name, and can hold a file's
// reply (after some of its bytes) until the test lets it go.
#include "engine/fs/FileSystem.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>

class BundlePeer {
public:
    // The random suffix keeps the folders of parallel runs apart. The port is known before the
    // thread starts, and the constructor waits at most 5 seconds for the server to run.
    BundlePeer() {
        std::random_device rd;
        dir = (std::filesystem::temp_directory_path() / ("bundle-peer-" + std::to_string(rd()))).string();
        disk.CreateDirectories(dir);
        http.Get("/(.+)",
                 [this](const httplib::Request& req, httplib::Response& res) { Serve(req.matches[1].str(), res); });
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!http.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    // Held replies are woken first, or joining the server thread could wait for them until their
    // time limit. The folder goes last, when no reply reads from it.
    ~BundlePeer() {
        ReleaseAll();
        http.stop();
        if (thread.joinable()) thread.join();
        disk.RemoveDirectory(dir);
    }

    std::string Url(const std::string& name) const { return "http://127.0.0.1:" + std::to_string(port) + "/" + name; }
    // A name may contain a folder, as in "bundles/b.bundle", so the parent is created first.
    void Put(const std::string& name, const std::string& bytes) {
        disk.CreateDirectories(engine::PathParent(dir + "/" + name));
        disk.WriteAll(dir + "/" + name, bytes);
    }
    // The next `times` replies of `name` send `before` bytes, then wait for Release.
    void Hold(const std::string& name, size_t before, int times = 1) {
        std::lock_guard<std::mutex> l(m);
        holds[name] = {before, times};
    }
    // A released name stays released: a later hold of it still splits the reply but no longer
    // waits.
    void Release(const std::string& name) {
        std::lock_guard<std::mutex> l(m);
        released.insert(name);
        cv.notify_all();
    }
    int Hits(const std::string& name) {
        std::lock_guard<std::mutex> l(m);
        return hits[name];
    }
    // Replies being held right now.
    int Held() {
        std::lock_guard<std::mutex> l(m);
        return held;
    }

private:
    // times goes down with each request that uses the rule; at 0 the replies are sent whole.
    struct HoldRule {
        size_t before = 0;
        int times = 0;
    };

    void ReleaseAll() {
        std::lock_guard<std::mutex> l(m);
        stopping = true;
        cv.notify_all();
    }
    // The request is counted and its rule copied under the lock, while the file is read outside
    // it. A missing file also counts as a hit and uses up a hold.
    void Serve(const std::string& name, httplib::Response& res) {
        std::string bytes;
        HoldRule rule;
        {
            std::lock_guard<std::mutex> l(m);
            ++hits[name];
            if (auto it = holds.find(name); it != holds.end() && it->second.times > 0) {
                rule = it->second;
                --it->second.times;
            }
        }
        if (!disk.ReadAll(dir + "/" + name, bytes)) {
            res.status = 404;
            return;
        }
        // The rule was copied before its count went down, so 0 here means that no hold applied.
        if (rule.times == 0) {
            res.set_content(bytes, "application/octet-stream");
            return;
        }
        // The server calls the provider until the full length is sent. With 1000 bytes and a hold
        // after 400, the first call sends 400, and the second starts at offset 400, waits and
        // sends the other 600. A hold of the whole size or more sends everything in the first call
        // and does not wait.
        res.set_content_provider(bytes.size(), "application/octet-stream",
                                 [this, name, bytes, before = std::min(rule.before, bytes.size())](
                                     size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0 && before > 0) return sink.write(bytes.data(), before);
                                     std::unique_lock<std::mutex> l(m);
                                     ++held;
                                     cv.notify_all();
                                     // The wait gives up the mutex, so the test can call Held and
                                     // Release meanwhile. After 10 seconds the reply goes on by
                                     // itself, so a forgotten Release delays a test but does not
                                     // block it.
                                     cv.wait_for(l, std::chrono::seconds(10),
                                                 [&] { return stopping || released.count(name) != 0; });
                                     --held;
                                     if (stopping) return false;
                                     // Sending may block on the client, so the lock is not kept
                                     // during the write.
                                     l.unlock();
                                     return sink.write(bytes.data() + offset, bytes.size() - offset);
                                 });
    }

    engine::DiskFileSystem disk;
    std::string dir;
    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::mutex m;
    std::condition_variable cv;
    std::map<std::string, int> hits;
    std::map<std::string, HoldRule> holds;
    std::set<std::string> released;
    int held = 0;
    bool stopping = false;
};
