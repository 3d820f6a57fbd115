object A: T
  object B: T
  end
  object C: T
    object b: T
    end
  end
end
