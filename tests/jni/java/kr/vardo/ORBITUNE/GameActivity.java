package kr.vardo.ORBITUNE;

/** Stands in for the app's activity. */
public class GameActivity {
    static {
        System.loadLibrary("orbitune");
    }

    static native void onPushToken(String token);

    static String shared;

    static boolean shareTwitter(String text, String imagePath) {
        shared = text + "|" + imagePath;
        return true;
    }

    /** Plays the push service, which calls on a thread of its own. */
    static void deliverPushes() throws InterruptedException {
        Thread service = new Thread(() -> {
            onPushToken("stale");
            onPushToken("fresh");
            PushReceiver.onPushMessage("first");
            PushReceiver.onPushMessage("\uADA4\uB3C4 \uD83D\uDE80");
        });
        service.start();
        service.join();
    }
}
