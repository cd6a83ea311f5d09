// placeholder for desktop back end
